/*
 * Draws a run's questions, turns them into one GIFT or Moodle XML text and writes it through a
 * SafeFile. The whole text is built before the file is opened, so a picture that fails leaves the
 * path untouched. Only the XML needs the screens drawn.
 */
#include "quiz_files/quiz_export.h"

#include <climits>
#include <vector>

#include "display/display.h"
#include "export/export.h"
#include "export/safe_file.h"
#include "flow/program.h"
#include "graphics/graphics.h"
#include "quiz_files/format.h"
#include "quiz_files/gift.h"
#include "quiz_files/moodle_xml.h"
#include "texts/shown_value.h"
#include "texts/texts.h"
#include "views/program.h"
#include "views/question.h"
#include "views/quiz.h"

namespace {

// Each question's screen, drawn where nothing shows it, as a PNG; false when one could not be
// made (a build without libpng makes none).
bool screens_of(const std::vector<Question> &questions, std::vector<std::string> &images) {
    // The display is chosen before the screen is opened, and stays chosen afterwards.
    pc::set_display(pc::find_display("none"));
    open_screen();
    bool made = true;
    for (size_t k = 0; k < questions.size() && made; k++) {
        draw_question(questions[k], static_cast<short>(k + 1),
                      static_cast<short>(questions.size()));
        images.emplace_back();
        made = pc::png_image(pc::screen(), images.back());
    }
    // A failed picture ends the loop rather than returning, so the screen is closed either way.
    pc::restorecrtmode();
    return made;
}

} // namespace

int export_quiz(const Run &run, const std::string &path, std::string &error) {
    set_up_run(run);
    // The seed must be set before the first question is drawn, or run.seed would not decide the
    // questions.
    seed_generator(run.seed);
    std::vector<Question> questions;
    for (short k = 0; k < run.questions; k++) questions.push_back(next_question());
    auto failed = [&](const std::string &why) {
        error = text(Text::save_failed, {shown_value(path, PATH_MAX), why});
        return 1;
    };
    std::string file;
    if (quiz_format_of(path) == QuizFormat::gift) {
        // Any other ending, even an unknown one, is written as Moodle XML.
        file = gift(questions);
    } else {
        std::vector<std::string> images;
        if (!screens_of(questions, images))
            return failed(text(pc::png_written ? Text::save_image_failed : Text::save_png_absent));
        file = moodle_xml(questions, images);
    }
    pc::SafeFile out(path.c_str());
    std::string why;
    out.write(file.data(), file.size()); // a failure is kept, and said by commit
    return out.commit(why) ? 0 : failed(why);
}
