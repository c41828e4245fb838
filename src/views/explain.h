// What each of the eight codes and the three group codes is, written for a student: --explain.
#pragma once
#include <string>
#include <vector>

#include "codes/code.h"

// The paragraph on one code of codes(), by its name as written ("NRZI", "FM", ..., "BIP",
// "GCR", "RLL27", "RLL17"), as one line (the record's paragraph); null for no such code.
const char *explanation(const char *code);
// The same of a record: its paragraph in the program's language; null for none (the sequence).
const char *explanation(const Code &code);
// The paragraph, then, where the code follows a convention now, the convention's sentence,
// as one line (the page's); empty for no such code.
std::string explanation_line(const char *code);
// The same broken into lines for a terminal of 80 columns, the convention's sentence a
// paragraph of its own; empty for no such code.
std::string explained(const char *code);
// The names of codes() that have a paragraph, in its order: the screen's bands from the top,
// then the group codes'.
std::vector<const char *> explained_names();
// The codes that a screen draws, from the top down: the eight codes' or, for group, the group
// codes' screen's.
std::vector<const char *> codes_of_screen(bool group);
// All of them so, in that order of the screen's bands, then reading back (explained_reading), a
// blank line between them.
std::string explanations_of_all();
// Reading a band back (--read, and --explain=READ), and what the columns of its tables mean: two
// paragraphs broken into lines as explained's, a blank line between them.
std::string explained_reading();
