// The page's address read as a run (#bits=...&seed=...&lang=...&theme=...&explore&quiz=N):
// with the rules of the options it stands for, each part it gets wrong said on the page in the
// command line's words, naming the address's key (#seed) where the command line names its
// option, and left out; so is each part the command line would refuse beside another, in a
// note of its own that says which.
#pragma once
#include "flow/run.h" // Run, Lang, pc::Theme
#include "views/views.h"

// The language it asks for, Romanian when it asks for none.
Lang lang_of_address();
// The theme it asks for, the dark one when it asks for none.
pc::Theme theme_of_address();
// The sequence, the seed (-1 for the clock) and the exercises' count it gives, into run; and
// the views it asks for as the page takes them: of views that cannot go together the one of
// the higher rank, the sequence left out where one of them takes none.
Asked run_of_address(Run &run);
