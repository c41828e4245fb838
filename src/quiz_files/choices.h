// The answers a learning platform's question lists, each as the exercises judge it.
#pragma once
#include <string>
#include <vector>

#include "views/question.h"

struct Choice {
    std::string answer;
    bool right;
    std::string feedback; // what the exercises say under the verdict of this answer; or empty
};

// For a decode or encode question, every answer the exercises judge right, the right answer
// first: a short answer's. For a name question, every name the exercises take, in the first
// screen's order, right or wrong: a multiple choice's.
std::vector<Choice> choices_of(const Question &q);
