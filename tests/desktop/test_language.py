"""The window in the user's language, to eyes and to screen readers: the
locale, or --language, chooses it; every control of the window is named in it,
and no text of the other language is left, Qt's own dialogs and buttons
included."""

import os
import re
import xml.etree.ElementTree as ElementTree

from desktop import DesktopTest, SOURCE_DIR, wait_for
from test_layers import LAYER

# A word that is no number on line 4.
WITH_A_PROBLEM = "RefPoint N0d0m30s E0d0m10s 0 1.0\nMoveTo 0 0 0\nDrawTo 400 0 400\nDrawTo x 0 0\n"

JAPANESE = re.compile("[\u3040-\u30ff\u4e00-\u9fff\uff61-\uff9f]")
# The roles of the controls a screen reader names to the user.
CONTROLS = {"frame", "menu item", "push button", "check box", "tree", "table column header", "tool bar",
            "status bar"}


def english_texts():
    """Every English text of the window as a screen reader hears it, and Qt's
    own for the dock's buttons and the open dialog's."""
    tree = ElementTree.parse(os.path.join(SOURCE_DIR, "..", "..", "translations", "daltrix_en.ts"))
    texts = {"Close", "Float", "Open", "Cancel"}
    for translation in tree.iter("translation"):
        for line in (translation.text or "").split("\n"):
            texts.add(line.replace("&", "").strip())
    # The same in both languages.
    return texts - {"", "OK", "Untitled", "daltrix"}


class Language(DesktopTest):
    def open(self, *arguments, lang):
        """The window over a reference layer, so that the layers' pane shows too."""
        window = self.desktop.open_daltrix(*arguments, "--layer", self.scratch("coast.geojson", LAYER),
                                           self.scratch("problem.txt", WITH_A_PROBLEM), env={"LANG": lang})
        window.wait_pane(0, "the count of problems", lambda text: text in ("問題 1 件", "Problems: 1"))
        return window

    def texts(self, window, under=None):
        """The role, name and description of every object shown in the tree."""
        found = []
        pending = [under or window.accessible]
        while pending:
            accessible = pending.pop(0)
            if accessible is None or not window._showing(accessible):
                continue
            found.append((accessible.getRoleName(), accessible.name, accessible.description))
            pending.extend(window.children(accessible))
        return found

    def assert_window(self, window, menus, map_name, problem, buttons):
        texts = self.texts(window)
        self.assertEqual([name for role, name, _ in texts if role == "menu item"][:3], menus)
        self.assertIn(("table cell", problem[0], ""), texts)
        self.assertIn(("table cell", problem[1], ""), texts)
        self.assertIn(("table cell", "coast.geojson", ""), texts)
        for role, name, _ in texts:
            if role in CONTROLS:
                self.assertNotEqual(name, "", f"a {role} without a name")
        self.assertIn(("filler", map_name, ""), texts)
        window.key("ctrl+o")
        dialog = window.dialog(None)
        names = [name for role, name, _ in self.texts(window, dialog) if role == "push button"]
        for button in buttons:
            self.assertIn(button, names)
        window.key("Escape")
        window.wait_dialog_gone(dialog)
        return texts + self.texts(window, dialog)

    def assert_english(self, window):
        texts = self.assert_window(window, ["File", "View", "Help"], "Map",
                                   ("not-a-number", "'x' is not a number and reads as 0"), ["Open", "Cancel"])
        for role, name, description in texts:
            self.assertIsNone(JAPANESE.search(name + description), f"the {role} {name!r} ({description!r})")

    def assert_japanese(self, window):
        texts = self.assert_window(window, ["ﾌｧｲﾙ(F)", "表示(V)", "ﾍﾙﾌﾟ(H)"], "地図",
                                   ("数値でない語", "'x' は数値ではなく、0 として読み込まれます"), ["開く(O)", "キャンセル"])
        english = english_texts()
        for role, name, description in texts:
            self.assertNotIn(name, english, f"the {role} {name!r}")
            self.assertNotIn(description, english, f"the description of the {role} {name!r}")
            # Qt's own texts too: no English word but the file's and the program's names.
            words = set(re.findall("[A-Za-z]{2,}", name + " " + description)) - {"problem", "txt", "coast", "geojson", "daltrix"}
            self.assertEqual(words, set(), f"the {role} {name!r} ({description!r})")

    def test_an_english_locale_gives_english(self):
        self.assert_english(self.open(lang="en_US.UTF-8"))

    def test_a_japanese_locale_gives_japanese(self):
        self.assert_japanese(self.open(lang="ja_JP.UTF-8"))

    def test_the_c_locale_gives_japanese(self):
        self.assert_japanese(self.open(lang="C"))

    def test_the_language_switch_goes_before_the_locale(self):
        self.assert_english(self.open("--language", "en", lang="ja_JP.UTF-8"))

    def test_the_language_switch_japanese_goes_before_an_english_locale(self):
        self.assert_japanese(self.open("--language", "ja", lang="en_US.UTF-8"))

    def test_the_language_entry_chooses_for_the_next_start(self):
        window = self.open(lang="ja_JP.UTF-8")
        window.key("alt+v")
        window.key("a")
        dialog = window.dialog("言語")
        window.key("Down")
        window.key("Return")
        window.wait_dialog_gone(dialog)
        # A message box is an alert to the accessibility bus.
        notice = wait_for("the notice", lambda: next(
            (alert for alert in window.children(window.accessible.parent)
             if alert.getRoleName() == "alert" and window._showing(alert)), None))
        self.assertIn(("label", "選んだ言語は次に daltrix を起動したときから使われます。", ""),
                      self.texts(window, notice))
        window.key("Return")
        window.wait_dialog_gone(notice)
        # This run keeps its language.
        self.assertEqual(window.find("menu item").name, "ﾌｧｲﾙ(F)")
        window.key("alt+f")
        window.key("x")
        self.assertEqual(window.process.wait(timeout=30), 0)
        self.assert_english(self.open(lang="ja_JP.UTF-8"))


class Announcements(DesktopTest):
    """The status panes and the problems list tell a screen reader when they
    change, as the accessibility bus carries it to Orca."""

    def test_the_panes_and_the_problems_list_tell_their_changes(self):
        import pyatspi
        from gi.repository import GLib
        told = []

        def record(event):
            told.append((event.type, event.source.getRoleName(), event.source.name, event.source.description))

        for change in ("object:property-change:accessible-name", "object:property-change:accessible-description"):
            pyatspi.Registry.registerEventListener(record, change)
        self.addCleanup(pyatspi.Registry.deregisterEventListener, record,
                        "object:property-change:accessible-name", "object:property-change:accessible-description")
        path = self.scratch("problem.txt", "")
        window = self.desktop.open_daltrix(path)
        with open(path, "w", encoding="utf-8") as file:
            file.write(WITH_A_PROBLEM)
        window.key("F5")

        def heard(role, text):
            GLib.MainContext.default().iteration(False)
            return any(event[1] == role and text in (event[2], event[3]) for event in told)

        wait_for("pane 0 to tell the count", lambda: heard("label", "問題 1 件"), seen=lambda: told)
        wait_for("the problems list to tell the count", lambda: heard("tree", "問題 1 件"), seen=lambda: told)
