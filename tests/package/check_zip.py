#!/usr/bin/python3
"""The Windows zip: one folder named for the version with the program and a
read-me Notepad shows right on any Windows (UTF-8 with a byte-order mark,
CRLF lines) that names the version; the program in it is stripped.
Usage: check_zip.py ZIP VERSION OBJDUMP"""
import subprocess
import sys
import tempfile
import zipfile

archive, version, objdump = sys.argv[1:]
folder = 'kestara-translator-%s/' % version
with zipfile.ZipFile(archive) as z:
    names = sorted(z.namelist())
    expected = [folder + 'README.txt', folder + 'kestara-translator.exe']
    if names != expected:
        sys.exit('zip holds %s, expected %s' % (names, expected))
    readme = z.read(folder + 'README.txt')
    program = z.read(folder + 'kestara-translator.exe')
if not readme.startswith(b'\xef\xbb\xbf'):
    sys.exit('the read-me has no byte-order mark')
text = readme[3:].decode('utf-8')
if '\n' in text.replace('\r\n', '') or version not in text or '翻译' not in text:
    sys.exit('the read-me is not Chinese CRLF text naming %s' % version)
with tempfile.NamedTemporaryFile(suffix='.exe') as f:
    f.write(program)
    f.flush()
    sections = subprocess.run([objdump, '-h', f.name], capture_output=True, text=True, check=True).stdout
if '.debug' in sections:
    sys.exit('the program carries debug information')
print('zip: %s, program %d bytes' % (', '.join(names), len(program)))
