// A question's words as a learning platform shows them, in HTML.
#pragma once
#include <string>

#include "views/question.h"

// The text with the characters that HTML and XML read as markup written as entities.
std::string html_escaped(const std::string &text);
// What the exercises say before the answer: the band as the console shows it, in a monospaced
// block, what to type and the prompt.
std::string question_html(const Question &q);
