#!/usr/bin/env python3
"""Fails when an include in src/ runs against the layers or the gui folder order,
or folders include each other in a circle.

Layers, lowest first: core (standard C++ only), adapters (each on the core only),
gui, and the executables app and cli. A folder is a layer's sub-folder
(core/schedule, adapters/odbc, gui/mainwindow, ...). src/ is the one include
root, so every project include names its layer and folder: "core/schedule/X.h".

Inside the gui, folders keep an order (GUI_RANK, lowest first): a folder may
include only folders of a lower rank. The shared widgets sit at the bottom; the
views and the dialogs over them; the commands over those; the main window on top.
"""
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
# Another tree's src/ may be named (the checker's own test does).
SRC = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.join(ROOT, 'src')
RANK = {'core': 0, 'adapters': 1, 'gui': 2, 'app': 3, 'cli': 3}
GUI_RANK = {
    'widgets': 0, 'res': 0,
    'schedule': 1, 'overview': 1, 'help': 1, 'port': 1,
    'autosetup': 2, 'device': 2, 'files': 2, 'week': 2,
    'commands': 3,
    'mainwindow': 4,
}
# What a layer may include besides itself and the layers below it.
MAY_NOT = {'app': {'cli'}, 'cli': {'gui', 'app'}}
CORE_FORBIDDEN_SYSTEM = re.compile(
    r'^(Q\w+|Qt\w*/.*|sql\.h|sqlext\.h|sqltypes\.h|odbcinst\.h|unistd\.h|fcntl\.h|termios\.h|pty\.h|sys/.*|X11/.*)$')
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]', re.M)


def folder_of(path):
    """'core/schedule' for src/core/schedule/X.h; 'app' for src/app/main.cpp."""
    parts = os.path.relpath(path, SRC).split(os.sep)
    return parts[0] if len(parts) <= 2 else parts[0] + '/' + parts[1]


def resolve(name):
    """The file a project include names from src/, or None."""
    path = os.path.normpath(os.path.join(SRC, name))
    return path if name.split('/')[0] in RANK and os.path.isfile(path) else None


def main():
    problems = []
    edges = {}
    for dirpath, _, files in os.walk(SRC):
        for f in files:
            path = os.path.join(dirpath, f)
            if not f.endswith(('.h', '.cpp')):
                continue
            layer = os.path.relpath(path, SRC).split(os.sep)[0]
            if layer not in RANK:
                problems.append(f'{os.path.relpath(path, os.path.dirname(SRC))}: src/ holds only layer folders')
                continue
            source = open(path, encoding='utf-8').read()
            here = folder_of(path)
            for kind, name in INCLUDE.findall(source):
                where = f'{os.path.relpath(path, os.path.dirname(SRC))}: #include {kind}{name}'
                if kind == '<':
                    if layer == 'core' and CORE_FORBIDDEN_SYSTEM.match(name):
                        problems.append(f'{where}: the core uses the standard library only')
                    continue
                if name.endswith('.moc'):
                    continue
                found = resolve(name)
                if not found:
                    problems.append(f'{where}: not a file under src/ named from its layer')
                    continue
                target = folder_of(found)
                target_layer = target.split('/')[0]
                if RANK[target_layer] > RANK[layer] or target_layer in MAY_NOT.get(layer, ()):
                    problems.append(f'{where}: {layer} may not include {target_layer}')
                elif layer == 'adapters' and target_layer == 'adapters' and target != here:
                    problems.append(f'{where}: an adapter depends on the core only')
                elif layer == 'gui' and target_layer == 'gui' and target != here:
                    problems += gui_order_problem(where, here, target)
                if target != here:
                    edges.setdefault(here, set()).add(target)
    problems += [f'folders include each other in a circle: {" -> ".join(c)}' for c in cycles(edges)]
    for p in problems:
        print(p)
    if problems:
        print(f'check-layers: {len(problems)} problem(s)')
        return 1
    print(f'check-layers: {len(edges)} folders, includes run downwards, no circle')
    return 0


def gui_order_problem(where, here, target):
    mine, theirs = here.split('/')[-1], target.split('/')[-1]
    for folder in (mine, theirs):
        if folder not in GUI_RANK:
            return [f'{where}: gui/{folder} has no place in the gui folder order (GUI_RANK)']
    if GUI_RANK[theirs] >= GUI_RANK[mine]:
        return [f'{where}: gui/{mine} may include only gui folders below it, not gui/{theirs}']
    return []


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
