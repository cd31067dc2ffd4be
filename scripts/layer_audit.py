#!/usr/bin/env python3
"""Lists, per library folder under src/, the folders its sources include whose library it does not
link, every include of a module header not written from src/, and every namespace a folder
declares things in other than its own (velta::<folder path>); exits 1 when there is one.  Usage: layer_audit.py [TOP]"""
import os, re, sys
top = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
libs = {}  # folder -> (target, direct links)
for d, _, files in os.walk(os.path.join(top, "src")):
    if "CMakeLists.txt" not in files: continue
    text = open(os.path.join(d, "CMakeLists.txt")).read()
    m = re.search(r"add_library\((\w+) STATIC", text)
    if not m: continue
    links = set()
    for lm in re.finditer(r"target_link_libraries\(" + m.group(1) + r"([^)]*)\)", text):
        links |= set(re.findall(r"velta_\w+", lm.group(1)))
    if "velta_framework" in links:  # the interface target that gathers every framework library
        links |= {"velta_framework_core", "velta_report", "velta_grid", "velta_editors", "velta_base_screens",
                  "velta_errors", "velta_search", "velta_print"}
    libs[os.path.relpath(d, os.path.join(top, "src"))] = (m.group(1), links)
libs["../translations"] = ("velta_translations", set())
folder_of_target = {t: f for f, (t, _) in libs.items()}
inc = re.compile(r'#\s*include\s+"([^"]+)"')
bad = 0
for folder, (target, links) in sorted(libs.items()):
    if folder.startswith(".."): continue
    used = set()
    for f in os.listdir(os.path.join(top, "src", folder)):
        if f.endswith((".h", ".cpp")):
            for path in inc.findall(open(os.path.join(top, "src", folder, f)).read()):
                d = os.path.dirname(path)
                if d.startswith("translations"): d = "../translations"
                while d and d not in libs: d = os.path.dirname(d)
                if d and d != folder: used.add(d)
    for d in sorted(used):
        if libs[d][0] not in links:
            print(f"{target} ({folder}) includes {d} but does not link {libs[d][0]}"); bad += 1
# Every include of a module header is written from src/ (translations from the top).
rooted = set()
for base, prefix in (("src", ""), ("translations", "translations/")):
    for d, _, files in os.walk(os.path.join(top, base)):
        rooted |= {prefix + os.path.relpath(os.path.join(d, f), os.path.join(top, base)) for f in files if f.endswith(".h")}
names = {os.path.basename(r): r for r in rooted}
for base in ("src", "tests", "bench", "host", "translations"):
    for d, _, files in os.walk(os.path.join(top, base)):
        for f in files:
            if f.endswith((".h", ".cpp")):
                p = os.path.join(d, f)
                for path in inc.findall(open(p, encoding="utf-8").read()):
                    if os.path.basename(path) in names and path not in rooted:
                        print(f"{os.path.relpath(p, top)}: include \"{path}\" is not written from src/: \"{names[os.path.basename(path)]}\"")
                        bad += 1
# One namespace per folder: velta:: followed by the folder's path (the report engine's internal
# folder shares the report's). A block that only declares other folders' classes ahead is fine.
def folder_namespace(folder):
    return "velta::" + folder.replace("/internal", "").replace("/", "::")
FWD = re.compile(r"^\s*(?:class|struct)\s+\w+\s*;\s*(?://.*)?$")
for folder in sorted(libs):
    if folder.startswith(".."): continue
    own = folder_namespace(folder)
    for d, _, files in os.walk(os.path.join(top, "src", folder)):
        if d != os.path.join(top, "src", folder) and not d.endswith("/internal"): continue
        for f in files:
            if not f.endswith((".h", ".cpp")): continue
            p = os.path.join(d, f)
            text = open(p, encoding="utf-8").read()
            # brace depth at each line's start, outside raw strings, strings and comments
            code = re.sub(r'R"(\w*)\((?:.|\n)*?\)\1"', lambda m: "\n" * m.group(0).count("\n"), text)
            code = re.sub(r'"(?:\\.|[^"\\\n])*"|//[^\n]*', "", code)
            code = re.sub(r"/\*(?:.|\n)*?\*/", lambda m: "\n" * m.group(0).count("\n"), code)
            depth, depths = 0, []
            for cl in code.split("\n"):
                depths.append(depth)
                depth += cl.count("{") - cl.count("}")
            lines = text.split("\n")
            for i, l in enumerate(lines):
                m = re.match(r"^namespace\s+([\w:]+)\s*\{(.*)$", l)
                if not m or depths[i] != 0 or m.group(1) == own or m.group(1).startswith(own + "::"): continue
                if re.match(r"^\s*(?:class|struct)\s+\w+\s*;\s*\}", m.group(2)): continue
                body = []
                for b in lines[i + 1:]:
                    if b.startswith("}"): break
                    body.append(b)
                if all(not b.strip() or b.strip().startswith("//") or FWD.match(b) for b in body): continue
                print(f"{os.path.relpath(p, top)}:{i + 1}: namespace {m.group(1)} in a folder whose namespace is {own}")
                bad += 1
sys.exit(1 if bad else 0)
