// The questions in Moodle's GIFT text format: each "::Q1:: text {=answer ...}", a blank line
// between them.
#pragma once
#include <string>
#include <vector>

#include "views/question.h"

// The text with GIFT's own characters (~ = # { } : and the backslash) escaped by a backslash.
std::string gift_escaped(const std::string &text);
// The questions, numbered from 1: a short answer that lists every answer judged right, or, for
// a name question, a multiple choice over the names.
std::string gift(const std::vector<Question> &questions);
