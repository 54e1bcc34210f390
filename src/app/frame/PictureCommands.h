#pragma once

class CCmdUI;
class CDaltrixDoc;
class CDaltrixView;
class CFrameWnd;
class QString;

// The commands that hand the map as shown on: saved as a picture, or as the
// daltrix-render command line that draws it.
class CPictureCommands {
public:
    CPictureCommands(CFrameWnd& frame, const CDaltrixDoc& doc, const CDaltrixView& view);

    // Asks for a file name and saves the map as shown there as a picture.
    void OnFileSaveViewPicture();
    // Saves the map as shown into the file; a failure is told in a message box.
    // False when nothing was saved.
    bool SaveViewPictureTo(const QString& path);
    // The daltrix-render command line that draws the map as shown goes to the
    // clipboard. Enabled while a file is shown.
    void OnFileCopyRenderCommand();
    void OnUpdateFileCopyRenderCommand(CCmdUI* cmdUI);

private:
    CFrameWnd& m_frame;
    const CDaltrixDoc& m_doc;
    const CDaltrixView& m_view;
};
