// Every text the program shows, in each of its languages: one catalogue, Romanian and English
// side by side (catalogue.cpp). The program asks for a text by its name and gets it in the
// language chosen for the run; Romanian until another is chosen.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

enum class Lang { ro, en }; // a new language is one more value and one more column

void set_lang(Lang l); // the language of every text from now on; ro until set
Lang lang();
bool lang_named(std::string_view name, Lang &l); // "ro", "en"; false for anything else
const char *lang_name(Lang l);                   // "ro", "en"

// One name a text, grouped by where it is shown. A text with "%s" in it is filled in by the
// third form of text(); the entry's prompt keeps its "%d" for the console's printf. One-line
// messages are kept without their line end.
enum class Text {
    // The menu and the typed entry of a sequence.
    menu_heading,
    menu_random,
    menu_given,
    menu_prompt,
    entry_length_prompt,
    entry_length_refused,
    entry_bits_prompt,
    entry_bit_prompt, // %d: the bit's index
    entry_too_many_equal,
    entry_bit_refused,
    entry_incomplete,
    // Why a sequence given beforehand (--bits, #bits) is refused: the end of sequence_refused.
    bits_too_long,
    bits_not_binary,
    bits_too_many_equal,
    bits_empty,
    // The graphics screen: its title (also the window's and the page's) and the label of the
    // band of bits; explore's line of keys, and the same in fewer words for a terminal too
    // narrow for it.
    screen_title,
    band_sequence,
    explore_help,
    explore_help_narrow,
    // Why exploring refused a key, in the footer until the next key.
    explore_refused_run,
    explore_refused_full,
    explore_refused_last,
    // The screen of the group codes (--group): its title; the sentence that says how many 0
    // bits each code added to make its last word whole, from the first code's count (one bit,
    // or %s bits) and the others' names and counts joined; a line a code, its rate and its
    // (d,k), and the rate's decimal mark; what each group code is (--explain); the page's
    // button to that screen and back, and that screen in words.
    group_title,
    group_padding,      // %s: the counts
    group_padding_one,  // %s: the code
    group_padding_bits, // %s: the code, %s: its count
    group_padding_and,
    group_rate, // %s: the code, its data and channel bits a word, the rate, d, k, d, k
    group_decimal_mark,
    explain_gcr,
    explain_rll27,
    explain_rll17,
    page_group,
    page_group_back,
    page_group_label, // %s: the sequence
    // --explain: what each code is.
    explain_nrzi,
    explain_fm,
    explain_mfm,
    explain_m2fm,
    explain_pe,
    explain_tb,
    explain_duo,
    explain_bip,
    // --stats: the columns of its table.
    stats_code,
    stats_events,
    stats_per_bit,
    stats_min,
    stats_max,
    stats_gap,
    stats_mean,
    stats_rds_min, // the running digital sum's least and most
    stats_rds_max,
    stats_back, // under the table on the graphics screen
    runs_off,   // the note above the footer of every screen drawn with --runs=any
    // Reading a band back (--read): what --explain says of it and of its tables' columns, and
    // the columns' words (a blank between two) of the reading's table and of the codes' figures
    // of merit.
    explain_read,
    explain_read_columns,
    read_columns,
    merit_columns,
    // --spectrum: the screen of the codes' spectra (its title, the line on its axes, the line on
    // its curves), what it shows in words, and the page's button to it.
    spectrum_title,
    spectrum_axes,
    spectrum_legend,      // %s: the number of bits, the seed
    spectrum_description, // %s: the number of bits, the seed
    page_spectrum,
    page_spectrum_label,
    // --step: where a band changes in a bit's cell, for a level code and for an impulse code
    // (lesson_up or lesson_down, then lesson_at_start or lesson_in_middle), and why, by each
    // code's rule (why_*, those of MFM's also M2FM's where they are the same).
    lesson_at_start,
    lesson_in_middle,
    lesson_start_and_middle,
    lesson_no_change,
    lesson_up,
    lesson_down,
    lesson_no_impulse,
    why_first_bit, // TB and DUO
    why_nrzi_one,
    why_nrzi_zero,
    why_fm_one,
    why_fm_zero,
    why_fm_first_one,
    why_fm_first_zero,
    why_mfm_zero_after_zero,
    why_mfm_one,
    why_mfm_zero_after_one,
    why_mfm_first_zero,
    why_m2fm_clock,
    why_m2fm_no_clock,
    why_pe_one,
    why_pe_zero,
    why_pe_one_again,
    why_pe_zero_again,
    why_tb_first,
    why_tb_next,
    why_tb_same,
    why_duo_ones,
    why_duo_zeros,
    why_duo_differ,
    why_bip_first,
    why_bip_next,
    why_bip_zero,
    // --step: the line naming a bit (%s: its number from 1, its value), the line of keys on
    // the screen (%s: what P does now, step_play or step_pause; the time a bit is shown, in
    // ms), what the run waits for where the screen is shown nowhere (%s as in unseen_explore),
    // the page's button that steps through the screen shown, and the help under its keys.
    lesson_bit,
    step_help,
    step_play,
    step_pause,
    unseen_step,
    page_step,
    page_step_help_touch,
    // The worksheet: the line under the title for the student's name and the date, and the
    // line under the bands that says what to draw.
    worksheet_name_date,
    worksheet_instruction,
    // Between the last two names of a list ("a, b or c"), and of a list of all ("a, b and c").
    list_or,
    list_and,
    // --help: the options that set how the run goes, %s the codes there are; each view's
    // lines, in the order of the table of views' places for them; the rest; then the
    // displays' lines; the names of the values the options take.
    help,
    help_print,
    help_stats,
    help_group,
    help_read,
    help_convention, // %s: the conventions there are
    help_explore,
    help_step,
    help_quiz,
    help_worksheet,
    help_spectrum,
    help_end,
    name_mode,
    name_file,
    name_bits,
    name_number,
    name_lang,
    name_theme,
    name_runs,
    name_conventions,
    // The displays' lines of --help.
    about_auto,
    about_window,
    about_window_absent,
    about_terminal,
    about_terminal_absent,
    about_none,
    about_web,
    // What the installed program tells the desktop and the manual: its name and what it does
    // in one line (the desktop's entry, the software centre's and the man page's NAME), the
    // words a desktop's search finds it by (each ended by ';'), the manual's title and its
    // sections' headings (the rest of the man page is --help).
    app_name,
    app_summary,
    app_keywords,
    man_manual,
    man_name,
    man_synopsis,
    man_description,
    man_options,
    // The command line refused.
    option_unknown,       // %s: the option
    option_unknown_value, // %s: the option, its value, the values it takes
    option_unknown_code,  // %s: the code asked for, the codes there are
    option_save_format,   // %s: the file
    option_seed_range,    // %s: the option (--seed, #seed), the value
    option_scale_range,   // %s: the value
    option_once,          // %s: the option
    option_together,      // %s: two options that exclude each other
    option_quiz_range,    // %s: the option (--quiz, #quiz), the value
    option_no_value,      // %s: the option; it, and the name of its value, as it is given
    sequence_refused,     // %s: where from (--bits, #bits), the bits, why (bits_*)
    // With the screen shown nowhere and a terminal for the keys: what the run waits for.
    unseen_wait,        // %s: what was saved (unseen_saved), or nothing
    unseen_explore,     // %s: what will be saved (unseen_saved_later), or nothing
    unseen_saved,       // %s: the files
    unseen_saved_later, // %s: the files
    // Standard output lost.
    output_closed,
    output_failed, // %s: why (why_*)
    // A screen not saved.
    save_failed, // %s: the file, why
    save_format_unknown,
    save_png_absent,
    save_image_failed,
    save_files_absent,
    // The exercises written for a learning platform (--export) refused.
    export_format, // %s: the file
    export_without_quiz,
    // Why a file could not be written, by the system's error.
    why_no_new_files,
    why_no_folder,
    why_not_folder,
    why_is_folder,
    why_denied,
    why_read_only,
    why_no_space,
    why_quota,
    why_too_big,
    why_name_too_long,
    why_link_loop,
    why_io,
    why_running_program,
    why_name_taken,
    why_too_many_open,
    why_no_memory,
    why_system_error, // %s: the error's number
    // A display asked for by name that cannot show the screen.
    window_absent,
    window_no_desktop,
    window_desktop_silent,
    window_failed,
    terminal_absent,
    terminal_not_tty,
    // A library loaded at its first call that is not there.
    library_missing,          // %s: the library, why
    library_function_missing, // %s: the library, the function
    // Exercises (--quiz, the page's #quiz): each question's heading and its prompt by kind, what
    // an answer is refused for, the verdict, the first wrong bit of a band (what its cell shows,
    // the lesson's words), the score, the exercises stopped early; on the
    // screen, the label of the answer drawn and the keys; on the page, its button.
    quiz_question,         // %s: its number, how many there are
    quiz_decode_prompt,    //
    quiz_encode_prompt,    // %s: the code
    quiz_name_prompt,      //
    quiz_bits_refused,     // %s: how many bits
    quiz_levels_refused,   // %s: how many levels
    quiz_impulses_refused, // %s: how many impulses
    quiz_name_refused,     // %s: the codes there are
    quiz_answer_full,      // %s: the most characters an answer typed on the screen holds
    // What to type, said before the answer: by the kind of question and of band.
    quiz_bits_asked,     // %s: how many bits
    quiz_levels_asked,   // %s: how many levels
    quiz_impulses_asked, // %s: how many impulses
    quiz_name_asked,     // %s: the codes there are
    quiz_right,
    quiz_inverted,    // under a right band typed inverted: the screen's bands start low
    quiz_wrong,       // %s: the right answer
    quiz_first_wrong, // %s: the first wrong bit's number from 0, what its cell shows
    quiz_score,       // %s: the right answers, the questions answered
    quiz_stopped,     // %s: the questions answered, how many there were to be
    quiz_answer_label,
    quiz_help_answer,
    quiz_help_next,
    quiz_help_last,
    quiz_page_button,
    // Reading back (--read): the keys under the title, the footer's start, the options' values
    // refused and the options that go only with it.
    read_help,
    read_help_narrow,
    read_footer,       // %s: PW50, the noise, read_footer_ac or nothing
    read_footer_ac,    // %s: the filter's time constant
    option_read_range, // %s: the option, the least, the most, the value
    option_read_only,  // %s: the option
    // What in a code's band tells it from the others, ending in its name: a wrong name's reason.
    mark_nrzi,
    mark_fm,
    mark_mfm,
    mark_m2fm,
    mark_pe,
    mark_tb,
    mark_duo,
    mark_bip,
    // The conventions (--convention): the lesson's reasons, the name question's marks and the
    // sentence --explain adds of each variant (%s: its name); the footer that names them (%s:
    // the names); the refusals of a name (%s: the name, the option, the conventions there are).
    why_pe_ieee_one,
    why_pe_ieee_zero,
    why_pe_ieee_one_again,
    why_pe_ieee_zero_again,
    why_nrzi_space_zero,
    why_nrzi_space_one,
    why_tb_dicode_up,
    why_tb_dicode_down,
    why_duo_precoded_ones,
    why_duo_precoded_zeros,
    why_duo_precoded_one,
    mark_pe_ieee,
    mark_nrzi_space,
    mark_tb_dicode,
    mark_duo_precoded,
    convention_pe_ieee,
    convention_nrzi_space,
    convention_tb_dicode,
    convention_duo_precoded,
    convention_rll27_wd,
    conventions_footer,
    option_unknown_convention,
    option_convention_twice,
    // --codes: its lines in --help, the name of its value, and its refusals (%s: the name, the
    // option or the address's key, the codes there are).
    help_codes,
    name_codes,
    option_unknown_chosen_code,
    option_chosen_code_twice,
    // The web page.
    page_noscript,
    page_help,
    page_help_touch,         // the same where the page is used by touch
    page_explore_help_touch, // under the keys of exploring, where the page is used by touch
    // The on-screen keys that have a name.
    page_key_backspace,
    page_key_enter,
    page_key_space,
    page_key_escape,
    page_again,
    page_ended, // on the console once the run has ended, its last screen left shown
    page_save_png,
    page_save_svg,
    page_copy,
    page_explore,
    page_worksheet,  // the button that opens the worksheet of the sequence shown
    page_stats,      // the button that shows what each code costs, as a table
    page_stats_note, // under that table, what its columns are
    page_read,       // the button that reads the bands back
    page_answer_key, // the same on a worksheet, for its answers
    page_lang,
    page_theme_light, // the button that opens the page in that theme
    page_theme_dark,
    page_runs_any, // the button that opens the page without the run rule, or with it
    page_runs_rule,
    page_no_webassembly,
    page_no_webaudio,
    page_screen_label, // %s: the sequence
    page_codes_label,  // %s: the sequence, then the codes chosen (--codes)
    page_left_out,     // %s: the key of the address's part left out (bits), then that of the
                       // view it does not go with (quiz)
    page_failed,       // %s: the browser's error
    sound_failed,      // %s: the browser's error
    count              // not a text: how many there are
};

const char *text(Text t); // in the current language
const char *text(Text t, Lang l);
// The text with each "%s" in it replaced, in order, by the next of args; a "%s" past the last
// of them stays as it is, and what an argument holds is never replaced in turn.
std::string text(Text t, std::initializer_list<std::string_view> args);
