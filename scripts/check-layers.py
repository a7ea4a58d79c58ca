#!/usr/bin/env python3
"""Fails when an include in src/ runs against the layers or folders include each other in a circle.

Layers, lowest first: core (standard C++ only), adapters (each on the core only),
gui, and the executables app and cli. A folder is a layer's sub-folder
(core/schedule, adapters/odbc, gui/mainwindow, ...). Includes are resolved
against the include roots of the targets: src/core, src/adapters and src/gui.
"""
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
SRC = os.path.join(ROOT, 'src')
INCLUDE_ROOTS = ['core', 'adapters', 'gui']
RANK = {'core': 0, 'adapters': 1, 'gui': 2, 'app': 3, 'cli': 3}
# What a layer may include besides itself and the layers below it.
MAY_NOT = {'app': {'cli'}, 'cli': {'gui', 'app'}}
CORE_FORBIDDEN_SYSTEM = re.compile(
    r'^(Q\w+|Qt\w*/.*|sql\.h|sqlext\.h|sqltypes\.h|odbcinst\.h|unistd\.h|fcntl\.h|termios\.h|pty\.h|sys/.*|X11/.*)$')
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.M)


def folder_of(path):
    """'core/schedule' for src/core/schedule/X.h; 'app' for src/app/main.cpp."""
    parts = os.path.relpath(path, SRC).split(os.sep)
    return parts[0] if len(parts) <= 2 else parts[0] + '/' + parts[1]


def resolve(including, name):
    candidates = [os.path.join(os.path.dirname(including), name)]
    candidates += [os.path.join(SRC, root, name) for root in INCLUDE_ROOTS]
    found = [os.path.normpath(c) for c in candidates if os.path.isfile(c)]
    return found


def main():
    problems = []
    edges = {}
    headers = {}
    for dirpath, _, files in os.walk(SRC):
        for f in files:
            path = os.path.join(dirpath, f)
            if not f.endswith(('.h', '.cpp')):
                continue
            layer = os.path.relpath(path, SRC).split(os.sep)[0]
            if layer not in RANK:
                problems.append(f'{os.path.relpath(path, ROOT)}: src/ holds only layer folders')
                continue
            if layer in INCLUDE_ROOTS and f.endswith('.h'):
                rel = os.path.relpath(path, os.path.join(SRC, layer))
                headers.setdefault(rel, []).append(path)
            source = open(path, encoding='utf-8').read()
            here = folder_of(path)
            for kind, name in INCLUDE.findall(source):
                where = f'{os.path.relpath(path, ROOT)}: #include {kind}{name}'
                if kind == '<':
                    if layer == 'core' and CORE_FORBIDDEN_SYSTEM.match(name):
                        problems.append(f'{where}: the core uses the standard library only')
                    continue
                if name.endswith('.moc'):
                    continue
                found = resolve(path, name)
                if not found:
                    problems.append(f'{where}: not found under the include roots')
                    continue
                target = folder_of(found[0])
                target_layer = target.split('/')[0]
                if RANK[target_layer] > RANK[layer] or target_layer in MAY_NOT.get(layer, ()):
                    problems.append(f'{where}: {layer} may not include {target_layer}')
                elif layer == 'adapters' and target_layer == 'adapters' and target != here:
                    problems.append(f'{where}: an adapter depends on the core only')
                if target != here:
                    edges.setdefault(here, set()).add(target)
    for rel, paths in headers.items():
        if len(paths) > 1:
            problems.append(f'"{rel}" names {len(paths)} headers: ' +
                            ', '.join(os.path.relpath(p, ROOT) for p in paths))
    problems += [f'folders include each other in a circle: {" -> ".join(c)}' for c in cycles(edges)]
    for p in problems:
        print(p)
    if problems:
        print(f'check-layers: {len(problems)} problem(s)')
        return 1
    print(f'check-layers: {len(edges)} folders, includes run downwards, no circle')
    return 0


def cycles(edges):
    """One circle per strongly connected component with more than one folder."""
    index, low, stack, on_stack, found = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on_stack.add(v)
        for w in sorted(edges.get(v, ())):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            component = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                component.append(w)
                if w == v:
                    break
            if len(component) > 1:
                found.append(sorted(component) + [sorted(component)[0]])

    for v in sorted(edges):
        if v not in index:
            visit(v)
    return found


if __name__ == '__main__':
    sys.exit(main())
