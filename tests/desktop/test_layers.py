"""Reference layers under the map: added through ﾌｧｲﾙ → 参照ﾚｲﾔを追加, hidden by
the check box in their pane and removed from it, with real input."""

from desktop import DesktopTest, wait_for

# Two lines across the middle of the test scene, in a layer's muted colour.
LAYER = ('{"type":"FeatureCollection","features":['
         '{"type":"Feature","properties":{},"geometry":{"type":"LineString",'
         '"coordinates":[[0.010,0.002],[0.010,0.015]]}},'
         '{"type":"Feature","properties":{},"geometry":{"type":"LineString",'
         '"coordinates":[[0.004,0.008],[0.020,0.008]]}}]}')


def layer_pixels(pixels):
    """How many pixels of the map are of a layer's blue-grey, which the
    scenery's black and red and the white ground never are."""
    return sum(1 for i in range(0, len(pixels) - 2, 3)
               if pixels[i + 2] > pixels[i] + 40 and pixels[i + 2] < 250)


class ReferenceLayers(DesktopTest):
    def test_a_layer_is_added_hidden_and_removed(self):
        layer = self.scratch("coast.geojson", LAYER)
        window = self.desktop.open_daltrix("--fit", self.scene())
        self.assertEqual(layer_pixels(window.map_pixels()), 0)
        before_size = window.map_size

        window.key("alt+f", "a")
        dialog = window.dialog("参照ﾚｲﾔの追加")
        window.type(layer)
        window.key("Return")
        window.wait_dialog_gone(dialog)
        pane = wait_for("the layers' pane", lambda: window.find("frame", "参照ﾚｲﾔ"))
        wait_for("the map beside the pane", lambda: (window.measure_map(), window.map_size != before_size)[1])
        window.wait_map("the layer under the scene", lambda pixels: layer_pixels(pixels) > 100)

        self.click_check_box(window, pane)
        hidden = window.wait_map("the layer hidden", lambda pixels: layer_pixels(pixels) == 0)
        self.click_check_box(window, pane)
        window.wait_map("the layer shown again", lambda pixels: layer_pixels(pixels) > 100)
        window.key("alt+r")
        window.wait_map_like(hidden, "the map without the layer")
        wait_for("the layer's row gone", lambda: self.layer_cell(window, pane) is None)

    @staticmethod
    def layer_cell(window, pane):
        """The cell of the layer's name, or None."""
        tree = window.find("tree", under=pane)
        return next((cell for cell in window.children(tree)
                     if cell.getRoleName() == "table cell" and cell.name == "coast.geojson"), None)

    def click_check_box(self, window, pane):
        """Clicks the check box at the start of the layer's name cell."""
        cell = wait_for("the layer's row", lambda: self.layer_cell(window, pane))
        frame = window.accessible.queryComponent().getExtents(0)
        place = cell.queryComponent().getExtents(0)
        self.desktop.run(["xdotool", "mousemove", "--window", window.id, str(place.x - frame.x + 12),
                          str(place.y - frame.y + place.height // 2)])
        self.desktop.run(["xdotool", "click", "1"])
