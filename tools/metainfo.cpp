// Writes the AppStream metadata of linecodes, which software centres show: its name, what it
// does and its description from the catalogue and --help in each language, the desktop entry
// it launches, its content rating and the release built:
//   metainfo ID VERSION DATE ID.metainfo.xml      (ID reverse-DNS: ro.linecodes.linecodes)
#include <fstream>
#include <string>

#include "export/xml_text.h"
#include "help_text.h"

namespace {

// <tag>English</tag>, then <tag xml:lang="ro">...</tag> for each other language.
std::string localized(const std::string &indent, const char *tag, std::string (*in)(Lang)) {
    std::string lines = indent + "<" + tag + ">" + xml_escaped(in(Lang::en)) + "</" + tag + ">\n";
    for (Lang l : {Lang::ro})
        lines += indent + "<" + tag + " xml:lang=\"" + lang_name(l) + "\">" + xml_escaped(in(l)) +
                 "</" + tag + ">\n";
    return lines;
}

std::string name(Lang l) {
    return text(Text::app_name, l);
}
std::string summary(Lang l) {
    return text(Text::app_summary, l);
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: metainfo ID VERSION DATE FILE\n");
        return 2;
    }
    std::ofstream out(argv[4], std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<component type=\"desktop-application\">\n"
           "  <id>"
        << xml_escaped(argv[1])
        << "</id>\n"
           "  <metadata_license>CC0-1.0</metadata_license>\n"
        << localized("  ", "name", name) << localized("  ", "summary", summary)
        << "  <description>\n"
        << localized("    ", "p", tools::help_description)
        << "  </description>\n"
           "  <launchable type=\"desktop-id\">linecodes.desktop</launchable>\n"
           "  <provides>\n    <binary>linecodes</binary>\n  </provides>\n"
           "  <categories>\n    <category>Education</category>\n  </categories>\n"
           "  <content_rating type=\"oars-1.1\"/>\n"
           "  <releases>\n    <release version=\""
        << xml_escaped(argv[2]) << "\" date=\"" << xml_escaped(argv[3])
        << "\"/>\n  </releases>\n"
           "</component>\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "metainfo: cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}
