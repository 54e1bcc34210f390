#pragma once

// Has Qt write its own messages on the error stream in the visible form of
// outside text (VisibleText.h): its warnings name files, folders and settings
// as they came, such as a runtime folder of the wrong permissions.
void WriteQtMessagesVisibly();
