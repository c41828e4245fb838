// The questions in Moodle XML: a <quiz> of short answers and multiple choices, each question's
// screen a PNG inside it.
#pragma once
#include <string>
#include <vector>

#include "views/question.h"

// The questions, numbered from 1, with their screens as PNG files (images, one a question):
// question K's is qK.png, shown above its words.
std::string moodle_xml(const std::vector<Question> &questions,
                       const std::vector<std::string> &images);
