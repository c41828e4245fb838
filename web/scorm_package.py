#!/usr/bin/env python3
"""The page as a SCORM 1.2 package: a zip of imsmanifest.xml, made from web/imsmanifest.xml
with the page's title, and of the page itself. The same page gives the same zip, byte for
byte: its names sorted, every date and mode fixed.

    scorm_package.py MANIFEST PAGE OUT.zip
"""
import os
import re
import sys
import zipfile


def main(manifest, page, out):
    with open(page, 'rb') as f:
        html = f.read()
    title = re.search(rb'<title>([^<]*)</title>', html)
    if not title:
        sys.exit(f'scorm_package.py: {page} has no title')
    with open(manifest, 'rb') as f:
        xml = f.read().replace(b'@LINECODES_TITLE@', title.group(1))
    files = {'imsmanifest.xml': xml, os.path.basename(page): html}
    with zipfile.ZipFile(out + '.new', 'w') as z:
        for name in sorted(files):
            info = zipfile.ZipInfo(name, date_time=(1980, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            info.create_system = 3  # Unix, so that the mode below is read as such
            info.external_attr = 0o100644 << 16
            z.writestr(info, files[name], compresslevel=9)
    os.replace(out + '.new', out)


if __name__ == '__main__':
    if len(sys.argv) != 4:
        sys.exit(__doc__.strip())
    main(*sys.argv[1:])
