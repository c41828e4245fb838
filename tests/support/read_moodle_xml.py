#!/usr/bin/env python3
"""Reads a Moodle XML quiz with Python's own XML parser, for the tests: each question as lines
of tab-separated fields on standard output, each embedded file decoded into a folder.

    read_moodle_xml.py QUIZ.xml FOLDER

    Q <type> <name>        a question
    T <question text>      its text, as the HTML it holds
    F <file name>          a file inside its text, written to FOLDER
    A <fraction> <answer> <feedback>

A file that is not well formed, or a question without what Moodle reads, ends it with
status 1 and the reason on standard error."""
import base64
import os
import sys
import xml.etree.ElementTree as ET


def one_line(text):
    return (text or "").replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def main(path, folder):
    root = ET.parse(path).getroot()
    if root.tag != "quiz":
        raise ValueError("the root is <%s>, not <quiz>" % root.tag)
    for question in root:
        if question.tag != "question":
            raise ValueError("<%s> inside <quiz>" % question.tag)
        print("Q\t%s\t%s" % (question.get("type"), one_line(question.findtext("name/text"))))
        text = question.find("questiontext")
        if text is None or text.get("format") != "html":
            raise ValueError("a question without <questiontext format=\"html\">")
        print("T\t%s" % one_line(text.findtext("text")))
        for f in text.findall("file"):
            if f.get("encoding") != "base64" or f.get("path") != "/":
                raise ValueError("a file not in base64 at /")
            name = f.get("name")
            with open(os.path.join(folder, name), "wb") as out:
                out.write(base64.b64decode(f.text or "", validate=True))
            print("F\t%s" % name)
        for answer in question.findall("answer"):
            print("A\t%s\t%s\t%s" % (answer.get("fraction"), one_line(answer.findtext("text")),
                                     one_line(answer.findtext("feedback/text"))))


if __name__ == "__main__":
    try:
        main(sys.argv[1], sys.argv[2])
    except (ET.ParseError, ValueError, OSError) as e:
        print("read_moodle_xml.py: %s" % e, file=sys.stderr)
        sys.exit(1)
