// The exercises written for a learning platform (--quiz=N --export=FILE): the questions that
// the console would ask, with every answer it takes, in place of asking them.
#pragma once
#include <string>

#include "flow/run.h"

// Writes the run's questions (run.questions of them, drawn from run.seed as the exercises draw
// them) to path, whole or not at all, in the format its name's end asks for (quiz_format_of),
// in the run's language. 0 when written; else 1, with the line that says why in error.
int export_quiz(const Run &run, const std::string &path, std::string &error);
