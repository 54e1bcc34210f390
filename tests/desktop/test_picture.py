"""ﾌｧｲﾙ → 表示を画像で保存: the picture of the view, as the dialog names it."""

import os
import struct

from desktop import DesktopTest, wait_for


def png_size(path):
    """The width and height of a whole PNG file, or None while it is not one."""
    with open(path, "rb") as file:
        data = file.read()
    if not data.startswith(b"\x89PNG\r\n\x1a\n") or data[12:16] != b"IHDR" or not data.endswith(b"IEND\xaeB`\x82"):
        return None
    return struct.unpack(">II", data[16:24])


class SaveView(DesktopTest):
    def test_the_picture_of_the_view_arrives_as_a_png_of_the_maps_size(self):
        window = self.desktop.open_daltrix("--fit", self.scene())
        window.key("alt+f", "i")
        dialog = window.dialog("表示を画像で保存")
        # The name field has the focus, with the shown file's name in it.
        window.key("ctrl+a")
        window.type("saved-view.png")
        window.key("Return")
        window.wait_dialog_gone(dialog)
        picture = os.path.join(self.desktop.home, "saved-view.png")
        size = wait_for(f"a whole PNG file at {picture}", lambda: png_size(picture))
        self.assertEqual(size, tuple(window.map_size))
        window.wait_pane(0, "the saved notice", lambda text: "saved-view.png" in text)
