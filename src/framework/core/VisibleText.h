#pragma once

#include <string>
#include <string_view>

// Text from outside the program (words of a file, file names, settings, what
// arrives on the line channel, another program's output) as it may be shown on a
// terminal or in a message: every byte that would act instead of showing, or
// show as something else, is written out, so that the text can neither steer
// the terminal nor pass for a line of its own.
//
//   \\            a backslash
//   \n \r \t      a line feed, a carriage return, a tab
//   \x00 … \x1f   any other control character, and \x7f for DEL
//   \u0080 … \u009f  a C1 control character, written in UTF-8
//   \x80 … \xff   a byte that is not part of valid UTF-8
//
// Every other character, printable UTF-8 included, stays as it is. A byte
// below \x80 is a control character and one from \x80 up a stray byte, so
// that the text the form stands for is never in doubt.
std::string VisibleText(std::string_view text);
