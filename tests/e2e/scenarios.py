"""The whole program in a real X window, driven as a new user would drive it.

Run under xvfb-run: python3 scenarios.py --exe build/quorvane --out build NAME"""
import argparse
import filecmp
import os
import shutil
import sys
import tempfile
import time
import traceback

import desktop
from desktop import Program, px
from expected import replaced

OUT_DIR = "."  # failure pictures go here

# Where the controls stand in the main window's client area, in pixels (from the design's twips).
ROW_TOPS = [4540, 5050, 5560, 6070]


def left_button(row):
    return (px(120), px(ROW_TOPS[row]), px(3840), px(405))


def right_button(row):
    return (px(120 + 3840 + 120), px(ROW_TOPS[row]), px(3840), px(405))


ADD_FILES = left_button(0)
ADD_ALL_IN_FOLDER = right_button(0)
LOAD_LIST = left_button(1)
LOAD_LIST_TITLE = "Load List(s) - Hold Ctrl to select multiple list files"
LOAD_SAMPLES = right_button(3)
START_REPLACING = (px(8040), px(6070), px(7800), px(405))
LIST_VIEW = (px(120), px(120), px(7800), px(4320))
FRAME2 = (px(8040), px(4140), px(7800), px(1815))
OPTION4 = (FRAME2[0] + px(240), FRAME2[1] + px(300), px(300), px(300))
OUTPUT_FOLDER_BOX = (FRAME2[0] + px(480), FRAME2[1] + px(735), px(5670), px(345))
OPTION5 = (FRAME2[0] + px(240), FRAME2[1] + px(1320), px(300), px(300))
FRAME1 = (px(8040), px(2700), px(7800), px(1400))
OPTION3 = (FRAME1[0] + px(240), FRAME1[1] + px(300), px(300), px(300))
OPTION2 = (FRAME1[0] + px(240), FRAME1[1] + px(660), px(300), px(300))
OPTION1 = (FRAME1[0] + px(240), FRAME1[1] + px(1020), px(300), px(300))
TAB_CONTROL = (px(8040), px(45), px(7800), px(2595))
SETS_TAB = (px(8040) + 310, px(45) + 15)  # the second tab's caption
# The buttons of the sets page, as their captions size them.
SET_BUTTONS = {"Add Set": (583, 150), "Remove Selected Set": (708, 150), "Load Sets": (841, 150),
               "Clear": (916, 150), "Save Sets": (992, 150)}
# The first tab page's find box: the page starts 40 pixels below the window's top.
TAB_SINGLE_FIND = (px(8040) + 5 + px(120), 40 + px(330), px(7350), px(700))
TAB_SINGLE_REPLACE = (px(8040) + 5 + px(120), 40 + px(1350), px(7350), px(700))


def set_output_folder(app: Program, folder: str) -> None:
    app.click_rect(*OUTPUT_FOLDER_BOX)
    app.key("ctrl+a")
    app.type_text(folder)


def scenario_samples(app: Program, work: str) -> None:
    """Sample files into an output folder: 'a' becomes 'b' in the whole text, encodings kept."""
    samples = os.path.join(app.program_dir, "Samples")
    before = {name: open(os.path.join(samples, name), "rb").read() for name in os.listdir(samples)}
    out = os.path.join(work, "out")
    os.makedirs(out)
    app.start()
    app.click_rect(*LOAD_SAMPLES)
    app.answer_box("Quorvane", "Escape")  # No: do not open the samples folder
    app.click_rect(*OPTION4)
    set_output_folder(app, out)
    app.click_rect(*START_REPLACING)
    app.answer_box("Quorvane", "Return")  # "Done."
    for name, data in before.items():
        result = os.path.join(out, name)
        assert os.path.exists(result), f"no result for {name}"
        assert open(result, "rb").read() == replaced(data, [("a", "b")]), f"{name} is wrong"
        assert open(os.path.join(samples, name), "rb").read() == data, f"{name} was touched"
    assert sorted(os.listdir(out)) == sorted(before), "stray files in the output folder"
    app.close()
    assert app.wait_exit() == 0


def choose_in_file_dialog(app: Program, title: str, path: str) -> None:
    """Types a full path into the file chooser's name box and accepts it."""
    box = app.wait_window(title)
    app.type_text(path, into=box)
    app.key("Return", into=box)
    app.wait_gone(box)


def scenario_chooser_folders(app: Program, work: str) -> None:
    """Two files typed from two folders in one "Add VCF File(s)" chooser are each listed under
    their own path: a run over the originals changes those two and not the file of the second
    name in the first folder. A typed name of a missing list file reaches "Load List Of Files
    From File", which says "File not found" for it and reads the other list file."""
    title = "Add File(s) - Hold Ctrl to select multiple files"
    card = b"BEGIN:VCARD\r\nFN:Ann\r\nEND:VCARD\r\n"
    chosen = [os.path.join(work, "d", "a", "x.vcf"), os.path.join(work, "d", "b", "y.vcf")]
    decoy = os.path.join(work, "d", "a", "y.vcf")
    listed = os.path.join(work, "d", "c", "z.vcf")
    for path in chosen + [decoy, listed]:
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(card)
    list_file = os.path.join(work, "list.txt")
    with open(list_file, "w") as f:
        f.write(f"{listed}\n")
    app.start()
    app.click_rect(*ADD_FILES)
    chooser = app.wait_window(title)
    app.type_text(" ".join(f'"{path}"' for path in chosen), into=chooser)
    app.key("Return", into=chooser)
    app.wait_gone(chooser)
    app.click_rect(*LOAD_LIST)
    chooser = app.wait_window(LOAD_LIST_TITLE)
    missing = os.path.join(work, "missing.txt")
    app.type_text(f'"{missing}" "{list_file}"', into=chooser)
    app.key("Return", into=chooser)
    app.wait_gone(chooser)
    app.answer_box("Quorvane", "Return")  # "File not found" for the missing list file
    app.click_rect(*TAB_SINGLE_FIND)
    app.type_text("Ann")
    app.click_rect(*OPTION5)  # results over the files themselves
    app.click_rect(*START_REPLACING)
    app.answer_box("Quorvane", "Return")  # "Done."
    for path in chosen + [listed]:
        assert open(path, "rb").read() == replaced(card, [("Ann", "")]), f"{path} was not run"
    assert open(decoy, "rb").read() == card, "a file nobody chose was changed"
    app.close()
    assert app.wait_exit() == 0


def scenario_close_during_run(app: Program, work: str) -> None:
    """Closing the window while a long run is between two files ends the program; every result
    file is either untouched or complete."""
    inputs = os.path.join(work, "cards")
    originals = write_cards(inputs, 3000, 20000)
    paths = sorted(originals)
    list_file = os.path.join(work, "list.txt")
    with open(list_file, "w") as f:
        f.write("\n".join(paths) + "\n")
    app.start()
    app.click_rect(*LOAD_LIST)
    choose_in_file_dialog(app, LOAD_LIST_TITLE, list_file)
    app.click_rect(*TAB_SINGLE_FIND)
    app.type_text("a")
    app.click_rect(*OPTION5)  # results over the files themselves
    app.click_rect(*START_REPLACING)
    desktop.wait_until(lambda: any(open(p, "rb").read() != originals[p] for p in paths[:50]), 60,
                       "the run to reach its first files")
    app.close()
    assert app.wait_exit(timeout=20) == 0, "the program did not end cleanly"
    changed = 0
    for path, data in originals.items():
        now = open(path, "rb").read()
        if now != data:
            assert now == replaced(data, [("a", "")]), f"{path} is half written"
            changed += 1
    assert changed < len(paths), "the run was not stopped by the close"
    print(f"{changed} of {len(paths)} files were done when the window closed")
    leftovers = [n for n in os.listdir(inputs) if not n.endswith(".vcf")]
    assert not leftovers, f"temporary files left behind: {leftovers}"


def write_cards(folder: str, count: int, note_length: int) -> dict:
    """count cards in folder, each with a long note of "a"; their paths and bytes."""
    os.makedirs(folder)
    card = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Contact %d\r\nNOTE:" + "a" * note_length + "\r\nEND:VCARD\r\n"
    cards = {}
    for i in range(count):
        path = os.path.join(folder, f"card{i:04}.vcf")
        cards[path] = (card % i).encode("cp1252")
        with open(path, "wb") as f:
            f.write(cards[path])
    return cards


def scenario_run_snapshot(app: Program, work: str) -> None:
    """Typing into "Replace with" and choosing "Save results in folder of original file" while a
    run works change the window for the next run: this run gives every file the replacement it
    started with, into the output folder it started with."""
    cards = write_cards(os.path.join(work, "cards"), 1500, 20000)
    paths = sorted(cards)
    list_file = os.path.join(work, "list.txt")
    with open(list_file, "w") as f:
        f.write("\n".join(paths) + "\n")
    out = os.path.join(work, "out")
    os.makedirs(out)
    app.start()
    app.click_rect(*LOAD_LIST)
    choose_in_file_dialog(app, LOAD_LIST_TITLE, list_file)
    app.click_rect(*TAB_SINGLE_FIND)
    app.type_text("a")
    app.click_rect(*TAB_SINGLE_REPLACE)
    app.type_text("b")
    set_output_folder(app, out)
    app.click_rect(*START_REPLACING)
    desktop.wait_until(lambda: len(os.listdir(out)) > 0, 60, "the run's first result")
    app.click_rect(*TAB_SINGLE_REPLACE)
    app.key("ctrl+a")
    app.type_text("z")
    app.click_rect(*OPTION5)
    # The click is stored the moment it is handled; before "Done." it was handled during the run.
    desktop.wait_until(lambda: "Option5=True" in open(app.settings_file(), encoding="utf-8").read(),
                       60, "the option click to be handled")
    done_during = len(os.listdir(out))
    started = time.time()
    app.answer_box("Quorvane", "Return", timeout=240)  # "Done."
    print(f"the rest of the run took {time.time() - started:.1f} s")
    assert done_during < len(paths), "the run was over before the changes; use more files"
    assert sorted(os.listdir(out)) == sorted(os.path.basename(p) for p in paths), "results missing"
    for path in paths:
        result = open(os.path.join(out, os.path.basename(path)), "rb").read()
        assert result == replaced(cards[path], [("a", "b")]), f"{path}: the run's pair changed"
        assert open(path, "rb").read() == cards[path], f"{path} was written over"
    print(f"{done_during} of {len(paths)} files were done when the window changed")
    # The next run works on what the window holds now: "z", over the files themselves.
    app.click_rect(*START_REPLACING)
    app.answer_box("Quorvane", "Return", timeout=240)
    for path in paths:
        assert open(path, "rb").read() == replaced(cards[path], [("a", "z")]), f"{path} not redone"
    app.close()
    assert app.wait_exit() == 0


def settled_grab(app: Program, rect, hoped_for=None, timeout: float = 10) -> bytes:
    """The rectangle once the window has finished painting it (a busy machine paints late)."""
    deadline = time.time() + timeout
    previous = desktop.grab(app, *rect)
    while time.time() < deadline:
        time.sleep(0.4)
        current = desktop.grab(app, *rect)
        if current == hoped_for or (hoped_for is None and current == previous):
            return current
        previous = current
    return previous


def scenario_settings(app: Program, work: str) -> None:
    """The find mode, the placement, the tab and the output folder chosen in one start are there
    after the next start."""
    out = os.path.join(work, "chosen output")
    os.makedirs(out)
    right_column = (px(8040), 0, px(7800), px(6000))
    app.start()
    app.click_rect(*OPTION1)
    set_output_folder(app, out)
    app.click_rect(*OPTION5)
    app.click(*SETS_TAB)
    app.click_rect(*LIST_VIEW)  # the focus away from the choices, as at a start
    chosen = settled_grab(app, right_column)
    app.close()
    assert app.wait_exit() == 0
    with open(app.settings_file(), encoding="utf-8") as f:
        stored = f.read()
    for line in ("Option1=True", "Option5=True", "TabSel=1"):
        assert line in stored, f"{line} not stored:\n{stored}"
    app.start()
    app.click_rect(*LIST_VIEW)
    restored = settled_grab(app, right_column, hoped_for=chosen)
    if restored != chosen:
        width = right_column[2]
        differing = [(i // 3 % width, i // 3 // width) for i in range(0, len(chosen), 3)
                     if chosen[i:i + 3] != restored[i:i + 3]]
        for name, data in (("chosen", chosen), ("restored", restored)):
            with open(os.path.join(OUT_DIR, f"e2e-settings-{name}.ppm"), "wb") as f:
                f.write(b"P6 %d %d 255\n" % (width, right_column[3]) + data)
        raise AssertionError(f"the choices were not restored; {len(differing)} pixels differ, "
                             f"first at {differing[:5]} of the right column")
    app.close()
    assert app.wait_exit() == 0


def scenario_sets(app: Program, work: str) -> None:
    """Two sets added, saved, loaded back through "Load Sets", and run over a folder tree added
    through the folder chooser, with the results over the files themselves."""
    tree = os.path.join(work, "tree")
    os.makedirs(os.path.join(tree, "sub"))
    cards = {
        os.path.join(tree, "first.vcf"): "BEGIN:VCARD\r\nTEL:0100\r\nEMAIL:a@b.example\r\nEND:VCARD\r\n".encode("cp1252"),
        os.path.join(tree, "sub", "second.vcf"): b"\xef\xbb\xbf" + "BEGIN:VCARD\r\nFN:J\u00f6rg\r\nTEL:0200\r\nEND:VCARD\r\n".encode("utf-8"),
    }
    for path, data in cards.items():
        with open(path, "wb") as f:
            f.write(data)
    set_file = os.path.join(work, "my sets.txt")
    # The folder chooser opens at the folder chosen last time.
    with open(app.settings_file(), "w", encoding="utf-8") as f:
        f.write(f"[Quorvane%20Software]\nLastFolder={tree}\n")

    app.start()
    app.click_rect(*TAB_SINGLE_FIND)
    app.type_text("x")  # a run needs a find text on either tab
    app.click(*SETS_TAB)
    for typed in ("TEL::PHONE", "EMAIL::MAIL"):
        app.click(*SET_BUTTONS["Add Set"])
        box = app.wait_window("Quorvane")
        app.key("ctrl+a", into=box)
        app.type_text(typed, into=box)
        app.key("Return", into=box)
        app.wait_gone(box)
    app.click(*SET_BUTTONS["Save Sets"])
    choose_in_file_dialog(app, "Save", set_file)
    assert open(set_file, "rb").read() == b"TEL::PHONE\r\nEMAIL::MAIL\r\n", "set file is wrong"

    app.click(*SET_BUTTONS["Clear"])
    app.click(*SET_BUTTONS["Load Sets"])
    dialog = app.wait_window("Load Sets")
    values = dict(line.split("=") for line in
                  desktop.xdotool("getwindowgeometry", "--shell", dialog).splitlines() if "=" in line)
    dialog_origin = (int(values["X"]), int(values["Y"]))
    app.focus(dialog)
    desktop.xdotool("mousemove", "--sync", str(dialog_origin[0] + 284), str(dialog_origin[1] + 19))
    desktop.xdotool("click", "1")
    app.type_text(set_file, into=dialog)
    desktop.xdotool("mousemove", "--sync", str(dialog_origin[0] + 136), str(dialog_origin[1] + 85))
    desktop.xdotool("click", "1")  # "Load"
    app.wait_gone(dialog)

    app.click_rect(*OPTION5)
    app.click_rect(*ADD_ALL_IN_FOLDER)
    chooser = app.wait_window("Browse For Folder")
    app.key("Return", into=chooser)
    app.wait_gone(chooser)
    app.click_rect(*START_REPLACING)
    app.answer_box("Quorvane", "Return")  # "Done."
    for path, data in cards.items():
        expected = replaced(data, [("TEL", "PHONE"), ("EMAIL", "MAIL")])
        assert open(path, "rb").read() == expected, f"{path} is wrong"
    app.close()
    assert app.wait_exit() == 0


def scenario_refused_file(app: Program, work: str) -> None:
    """A file that is not valid in its encoding is reported in the error box and left as it was;
    the run goes on with the next file."""
    broken = os.path.join(work, "broken.vcf")
    good = os.path.join(work, "good.vcf")
    with open(broken, "wb") as f:
        f.write(b"\xef\xbb\xbfBEGIN:VCARD\r\nFN:a\xff\xfe\r\nEND:VCARD\r\n")
    with open(good, "wb") as f:
        f.write(b"BEGIN:VCARD\r\nFN:Ana\r\nEND:VCARD\r\n")
    list_file = os.path.join(work, "list.txt")
    with open(list_file, "w") as f:
        f.write(f"{broken}\n{good}\n")
    out = os.path.join(work, "out")
    os.makedirs(out)
    app.start()
    app.click_rect(*LOAD_LIST)
    choose_in_file_dialog(app, LOAD_LIST_TITLE, list_file)
    app.click_rect(*TAB_SINGLE_FIND)
    app.type_text("a")
    set_output_folder(app, out)
    app.click_rect(*START_REPLACING)
    app.answer_box("Application Error", "Return")
    app.answer_box("Quorvane", "Return")  # "Done."
    assert os.listdir(out) == ["good.vcf"], f"unexpected results: {os.listdir(out)}"
    assert open(os.path.join(out, "good.vcf"), "rb").read() == b"BEGIN:VCARD\r\nFN:An\r\nEND:VCARD\r\n"
    app.close()
    assert app.wait_exit() == 0


SCENARIOS = {
    "chooser-folders": scenario_chooser_folders,
    "refused-file": scenario_refused_file,
    "sets": scenario_sets,
    "samples": scenario_samples,
    "close-during-run": scenario_close_during_run,
    "settings": scenario_settings,
    "run-snapshot": scenario_run_snapshot,
}


def run_once(exe: str, scenario: str, attempt: int) -> bool:
    work = tempfile.mkdtemp(prefix=f"quorvane-e2e-{scenario}-")
    app = Program(exe, work)
    try:
        SCENARIOS[scenario](app, work)
        return True
    except Exception:
        traceback.print_exc()
        shot = os.path.join(OUT_DIR, f"e2e-{scenario}-failure-{attempt}.png")
        try:
            desktop.screenshot(shot)
            print(f"screenshot of the failure: {shot}")
        except Exception as error:  # the screenshot is a help, not the verdict
            print(f"no screenshot: {error}")
        return False
    finally:
        app.kill()
        shutil.rmtree(work, ignore_errors=True)


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--exe", required=True)
    parser.add_argument("--out", required=True, help="folder for failure screenshots")
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    args = parser.parse_args()
    global OUT_DIR
    OUT_DIR = args.out
    # A real display on a loaded machine now and then loses a click or a key that arrives while
    # a closing dialog still holds the input; a fault of the program fails the second try too.
    for attempt in (1, 2):
        if run_once(os.path.abspath(args.exe), args.scenario, attempt):
            print(f"{args.scenario}: passed on try {attempt}")
            return 0
        print(f"{args.scenario}: try {attempt} failed")
    return 1


if __name__ == "__main__":
    sys.exit(main())
