// The files the native program saves its last screen to (--save), written whole when the run
// settles on it, and why any could not be.
#pragma once
#include <string>
#include <vector>

#include "graphics/graphics.h"

// The files to write, in order; a file named twice, in the same words or not, is written once.
// The PNGs are drawn at scale times the screen's size (1 to 4).
void save_screen_to(const std::vector<std::string> &paths, int scale = 1);
// Those files, each once.
const std::vector<std::string> &save_targets();
// The keeper of the program's screens: writes the last one to those files, once.
void save_files(const pc::Settled &screen);
// Why each file that could not be saved was not, naming it; empty when all were.
const std::vector<std::string> &save_errors();
// Why the file at path could not be saved, as the save would say it, found out by making the
// unfinished file there and removing it again; empty when it could.
std::string save_refused(const std::string &path);
