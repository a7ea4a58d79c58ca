#!/usr/bin/env python3
"""The layer check on small scratch trees: each fault it must refuse, and a tree it must pass."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'scripts', 'check-layers.py')

BASE = {
    'core/schedule/Table.h': '#pragma once\n',
    'core/week/Week.h': '#pragma once\n#include "core/schedule/Table.h"\n',
    'adapters/odbc/Store.h': '#pragma once\n#include "core/week/Week.h"\n',
    'gui/widgets/Boxes.h': '#pragma once\n',
    'gui/device/Dialog.h': '#pragma once\n#include "gui/widgets/Boxes.h"\n',
    'gui/mainwindow/Window.h': '#pragma once\n#include "gui/device/Dialog.h"\n#include "adapters/odbc/Store.h"\n',
}

CASES = [
    ('a clean tree', {}, None),
    ('an upward include', {'core/week/Week.h': '#include "gui/widgets/Boxes.h"\n'}, 'core may not include gui'),
    ('an include without its layer', {'core/week/Week.h': '#include "schedule/Table.h"\n'},
     'not a file under src/ named from its layer'),
    ('a circle', {'core/schedule/Table.h': '#include "core/week/Week.h"\n'}, 'in a circle'),
    ('a gui folder including one above it', {'gui/device/Dialog.h': '#include "gui/mainwindow/Window.h"\n'},
     'gui/device may include only gui folders below it'),
    ('gui folders of one rank', {'gui/week/Copy.h': '#include "gui/device/Dialog.h"\n'},
     'gui/week may include only gui folders below it'),
    ('an adapter on another adapter', {'adapters/serial/Link.h': '#include "adapters/odbc/Store.h"\n'},
     'an adapter depends on the core only'),
    ('Qt in the core', {'core/week/Week.h': '#include <QString>\n'}, 'the core uses the standard library only'),
]


def run(files):
    with tempfile.TemporaryDirectory() as root:
        src = os.path.join(root, 'src')
        for rel, text in {**BASE, **files}.items():
            path = os.path.join(src, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, 'a', encoding='utf-8') as f:
                f.write(text)
        done = subprocess.run([sys.executable, CHECK, src], capture_output=True, text=True)
        return done.returncode, done.stdout


def main():
    failures = 0
    for title, files, expected in CASES:
        code, out = run(files)
        ok = code == 0 if expected is None else (code == 1 and expected in out)
        print(f'{"ok  " if ok else "FAIL"} {title}')
        if not ok:
            print(out)
            failures += 1
    print(f'{len(CASES) - failures} passed, {failures} failed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
