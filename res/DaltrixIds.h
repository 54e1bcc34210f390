#pragma once

// The program's own resource identifiers; the framework's are in FrameworkIds.h.

// The command that switches between zoom mode and select mode.
constexpr unsigned int ID_ZOOM_MODE = 32772;
// The View menu's commands: show the whole drawing, read the shown file again
// (F5) and go to a line.
constexpr unsigned int ID_VIEW_WHOLE_DRAWING = 32773;
constexpr unsigned int ID_VIEW_RELOAD = 32774;
constexpr unsigned int ID_VIEW_GO_TO_LINE = 32775;
// Shows or hides the pane of the problems the last read found.
constexpr unsigned int ID_VIEW_PROBLEMS = 32780;

// Status pane 0 about the shown file: it holds nothing to draw; it is gone; it
// could not be read again (%1 the system's reason). The last two keep the
// drawing last read.
constexpr unsigned int IDS_NOTHING_TO_DRAW = 61205;
constexpr unsigned int IDS_FILE_GONE = 61206;
constexpr unsigned int IDS_RELOAD_FAILED = 61207;
// Status pane 0 when the line to go to comes before the first RefPoint line; %1
// is the line.
constexpr unsigned int IDS_LINE_BEFORE_FIRST_BLOCK = 61212;

// Measure mode (M): clicks lay a measuring line on the map.
constexpr unsigned int ID_VIEW_MEASURE = 32800;
// One step back or forward through the placements the map was shown at.
constexpr unsigned int ID_VIEW_BACK = 32801;
constexpr unsigned int ID_VIEW_FORWARD = 32802;
// Whether every open ends by showing the whole drawing, as Home does.
constexpr unsigned int ID_VIEW_WHOLE_DRAWING_ON_OPEN = 32803;
// The map as the window shows it, saved as a picture; and the daltrix-render
// command line that draws it, copied to the clipboard.
constexpr unsigned int ID_FILE_SAVE_VIEW_PICTURE = 32804;
constexpr unsigned int ID_FILE_COPY_RENDER_COMMAND = 32805;
// Adds a reference layer under the map; shows or hides the layers' pane.
constexpr unsigned int ID_FILE_ADD_LAYER = 32806;
constexpr unsigned int ID_VIEW_LAYERS = 32807;
// The open dialog's caption and its filter of the files GDAL reads.
constexpr unsigned int IDS_ADD_LAYER_CAPTION = 61320;
constexpr unsigned int IDS_LAYER_FILTER = 61321;

// Status pane 0 after a copy of the position; %1 is what was copied.
constexpr unsigned int IDS_POSITION_COPIED = 61260;
// Status pane 0 in measure mode: before the first point, after it, and with a
// line (%1 its whole length, %2 the last leg's length, %3 its bearing in degrees).
constexpr unsigned int IDS_MEASURE_FIRST_POINT = 61261;
constexpr unsigned int IDS_MEASURE_NEXT_POINT = 61262;
constexpr unsigned int IDS_MEASURE_RESULT = 61263;
// The picture dialog: its caption and a filter for each format.
constexpr unsigned int IDS_SAVE_PICTURE_CAPTION = 61264;
constexpr unsigned int IDS_PNG_FILTER = 61265;
constexpr unsigned int IDS_SVG_FILTER = 61266;
constexpr unsigned int IDS_PDF_FILTER = 61267;
// Status pane 0 after a picture was saved; %1 is its file.
constexpr unsigned int IDS_PICTURE_SAVED = 61268;
// Why a picture was not saved: %1 the file, %2 the reason, one of the two below
// or the system's.
constexpr unsigned int IDS_CANNOT_SAVE_PICTURE = 61269;
constexpr unsigned int IDS_PICTURE_OVER_SHOWN_FILE = 61270;
constexpr unsigned int IDS_PICTURE_FORMAT_UNKNOWN = 61271;
// Status pane 0 after the daltrix-render command line was copied.
constexpr unsigned int IDS_RENDER_COMMAND_COPIED = 61272;
// The View menu's commands that start the user's editor at the selected block
// (Ctrl+E) and choose that editor.
constexpr unsigned int ID_VIEW_OPEN_IN_EDITOR = 32790;
constexpr unsigned int ID_VIEW_EDITOR_SETTINGS = 32791;

// Status pane 0 when the editor does not start: none is chosen; the program (%1)
// is not there; the file's name is no text an editor could be given; the start
// of the program (%1) failed for the reason %2.
constexpr unsigned int IDS_EDITOR_NOT_CHOSEN = 61240;
constexpr unsigned int IDS_EDITOR_NOT_FOUND = 61241;
constexpr unsigned int IDS_EDITOR_NAME_NOT_TEXT = 61242;
constexpr unsigned int IDS_EDITOR_START_FAILED = 61243;
// Why the editor command cannot be split into words: a double quote or a single
// quote is not closed, or it ends with a backslash; for status pane 0 and the
// editor settings dialog, and then for --editor on the error stream.
constexpr unsigned int IDS_EDITOR_OPEN_DOUBLE_QUOTE = 61310;
constexpr unsigned int IDS_EDITOR_OPEN_SINGLE_QUOTE = 61311;
constexpr unsigned int IDS_EDITOR_BACKSLASH_AT_END = 61312;
constexpr unsigned int IDS_EDITOR_SWITCH_OPEN_DOUBLE_QUOTE = 61313;
constexpr unsigned int IDS_EDITOR_SWITCH_OPEN_SINGLE_QUOTE = 61314;
constexpr unsigned int IDS_EDITOR_SWITCH_BACKSLASH_AT_END = 61315;
// Status pane 0 when the editor (%1) ended at once with a failure told by %2, its
// exit status (%1 there) or the signal that ended it (%1 there); %3 is the first
// line it wrote on its error stream.
constexpr unsigned int IDS_EDITOR_FAILED_AT_ONCE = 61316;
constexpr unsigned int IDS_EDITOR_FAILED_AT_ONCE_SAYING = 61317;
constexpr unsigned int IDS_EDITOR_EXIT_STATUS = 61318;
constexpr unsigned int IDS_EDITOR_ENDED_BY_SIGNAL = 61319;
// The reports of --line on the error stream: the value (%1) is no line number;
// line %1 is past the end of the file %2, whose last line is %3; no window shows
// a file for line %1; the window that shows %2 did not take line %1.
constexpr unsigned int IDS_LINE_NOT_A_NUMBER = 61245;
constexpr unsigned int IDS_LINE_PAST_END_OF_FILE = 61246;
constexpr unsigned int IDS_NO_WINDOW_FOR_LINE = 61247;
constexpr unsigned int IDS_LINE_NOT_TAKEN = 61248;
// More reports on the error stream: --line with a switch (%1) of no known name;
// the link folder (%1) is not the user's alone; no window shows the file %1 and
// none can open, for the reason %2; the window opened for the file %1 did not
// show line %2; the environment names no display; no window can open, for the
// reason %1; a switch (%1) of no known name is ignored.
constexpr unsigned int IDS_LINE_UNKNOWN_SWITCH = 61300;
constexpr unsigned int IDS_LINK_FOLDER_REFUSED = 61301;
constexpr unsigned int IDS_NO_WINDOW_CAN_OPEN = 61302;
constexpr unsigned int IDS_WINDOW_DID_NOT_SHOW_LINE = 61303;
constexpr unsigned int IDS_NO_DISPLAY_NAMED = 61304;
constexpr unsigned int IDS_CANNOT_OPEN_WINDOW = 61305;
constexpr unsigned int IDS_UNKNOWN_SWITCH = 61306;
// Status pane 0 when the window takes no lines from the editor: the link folder
// (%1) is not the user's alone; its socket (%1) cannot be made, for the reason %2.
constexpr unsigned int IDS_LINK_FOLDER_REFUSED_PANE = 61307;
constexpr unsigned int IDS_LINE_SERVER_NOT_LISTENING = 61308;
// Status pane 0 after a read that found problems; %1 is their count.
constexpr unsigned int IDS_PROBLEM_COUNT = 61220;

// Chooses the language of the window's texts for the runs to come.
constexpr unsigned int ID_VIEW_LANGUAGE = 32820;
// The dialog that chooses it: its caption and its prompt; the notice that the
// language changes when the program starts again.
constexpr unsigned int IDS_LANGUAGE_CAPTION = 61330;
constexpr unsigned int IDS_LANGUAGE_PROMPT = 61331;
constexpr unsigned int IDS_LANGUAGE_AT_NEXT_START = 61332;
// On the error stream: --language names no language the program has (%1 the
// value, %2 the languages it has).
constexpr unsigned int IDS_LANGUAGE_UNKNOWN = 61333;
// The accessible name of the map.
constexpr unsigned int IDS_MAP_NAME = 61334;
// The accessible names of the toolbar and the status bar, and the descriptions
// of the status bar's panes: the message, the latitude and the longitude under
// the pointer, the selection.
constexpr unsigned int IDS_TOOLBAR_NAME = 61335;
constexpr unsigned int IDS_STATUS_BAR_NAME = 61336;
constexpr unsigned int IDS_MESSAGE_PANE = 61337;
constexpr unsigned int IDS_LATITUDE_PANE = 61338;
constexpr unsigned int IDS_LONGITUDE_PANE = 61339;
constexpr unsigned int IDS_SELECTION_PANE = 61340;
