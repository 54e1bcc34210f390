/*
 * Fills the document from a file and keeps the selection, a pointer to one of the contents'
 * objects with its line number, in step with it. Opening clears the document and reads straight
 * into its contents, while reloading reads into separate contents and moves them in only on
 * success. Both go through Read, which leaves its result in m_openError. Replacing the contents
 * clears the selection, so one that is to survive is set again afterwards.
 */
#include "model/document/DaltrixDoc.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <system_error>
#include <utility>

#include "model/document/BlockAfterEdit.h"
#include "model/document/SelectionObserver.h"
#include "model/reading/ReadInParts.h"
#include "model/reading/ReadProgress.h"
#include "model/reading/SceneryReader.h"

namespace {

// A squared distance, like those it is compared with: 1000 m times 1000 m. An object at exactly
// that distance is not less than it and is not selected.
constexpr double kNoDistance = 1000000.0;

// Tells the start of a read and, however the read ends, its end.
class ReadProgressReport {
public:
    explicit ReadProgressReport(CReadProgress* progress) : m_progress(progress)
    {
        if (m_progress)
            m_progress->OnReadStarted();
    }
    ReadProgressReport(const ReadProgressReport&) = delete;
    ReadProgressReport& operator=(const ReadProgressReport&) = delete;
    ~ReadProgressReport()
    {
        if (m_progress)
            m_progress->OnReadEnded();
    }

private:
    CReadProgress* m_progress;
};

} // namespace

CDaltrixDoc::CDaltrixDoc(ReadOptions readOptions) : m_readOptions(readOptions) {}

CDaltrixDoc::~CDaltrixDoc()
{
    DeleteContents();
}

void CDaltrixDoc::DeleteContents()
{
    SetContents({});
    CDocument::DeleteContents();
}

void CDaltrixDoc::SetContents(CSceneryContents contents)
{
    m_contents = std::move(contents);
    // The selected pointer refers to an object of the contents just replaced.
    ClearSelection();
}

void CDaltrixDoc::ClearSelection()
{
    m_pSelected = nullptr;
    m_selectedLine = -1;
}

void CDaltrixDoc::GetOrigin(double& lat, double& lon) const
{
    lat = m_contents.GetMaxNorth().value_or(0.0);
    lon = m_contents.GetMinEast().value_or(0.0);
}

bool CDaltrixDoc::OnOpenDocument(const std::string& path)
{
    DeleteContents();
    if (!Read(path, m_contents))
        return false;
    UpdateAllViews(nullptr, 0);
    return true;
}

bool CDaltrixDoc::Reload()
{
    CSceneryContents read;
    if (!Read(GetPathName(), read))
        return false;
    const CSceneryObject* kept = nullptr;
    if (m_pSelected != nullptr) {
        const auto& objects = m_contents.GetObjects();
        const auto selected = std::ranges::find_if(objects,
                                                   [this](const auto& object) { return object.get() == m_pSelected; });
        // The match has to be found while the old objects still exist. The selected object is one
        // of them, so the index is in range.
        kept = FindBlockAfterEdit(objects, static_cast<std::size_t>(selected - objects.begin()), read.GetObjects());
    }
    SetContents(std::move(read));
    // This must follow SetContents, which clears the selection; a null kept leaves nothing
    // selected and reports -1.
    Reselect(kept);
    UpdateAllViews(nullptr, 0);
    return true;
}

bool CDaltrixDoc::Read(const std::string& path, CSceneryContents& contents)
{
    CSceneryReader reader(contents, m_readProgress, m_linesPerProgressReport, m_readOptions.collectProblems);
    if (!reader.Open(path, m_openError))
        return false;
    // Built only once the file is open, so a file that cannot be opened reports neither a start
    // nor an end.
    const ReadProgressReport report(m_readProgress);
    // A failed read keeps what was read so far but is no successful open.
    m_openError = ReadToEndInParts(reader, contents, FindSplits(reader, m_readOptions)).readError;
    return !m_openError;
}

void CDaltrixDoc::Reselect(const CSceneryObject* object)
{
    m_pSelected = object;
    m_selectedLine = object ? object->GetLineNumber() : -1;
    if (m_selectionObserver)
        m_selectionObserver->OnSelected(m_selectedLine);
}

void CDaltrixDoc::SelectNearest(double lat, double lon)
{
    if (m_contents.GetObjects().empty())
        return;
    const double cosLat = std::cos(lat);
    double best = kNoDistance;
    for (const auto& object : m_contents.GetObjects()) {
        // An object that cannot come nearer than the best so far could only tie.
        if (object->DistanceSquaredLowerBound(lat, lon, cosLat) >= best)
            continue;
        const double d = object->DistanceSquared(lat, lon, cosLat);
        // Strictly less, so the earlier of two equally near objects stays. Once best is 250000, an
        // object whose lower bound is 360000 never gets this far.
        if (d < best) {
            m_pSelected = object.get();
            m_selectedLine = object->GetLineNumber();
            best = d;
        }
    }
    if (m_selectionObserver)
        m_selectionObserver->OnSelected(m_selectedLine);
}

const CSceneryObject* CDaltrixDoc::SelectLine(int line)
{
    // The objects stand in the order of their RefPoint lines, which the reader
    // numbers upwards.
    const auto after = std::ranges::upper_bound(m_contents.GetObjects(), line, {},
                                                [](const auto& object) { return object->GetLineNumber(); });
    if (after == m_contents.GetObjects().begin())
        return nullptr;
    m_pSelected = std::prev(after)->get();
    m_selectedLine = m_pSelected->GetLineNumber();
    if (m_selectionObserver)
        m_selectionObserver->OnSelected(m_selectedLine);
    return m_pSelected;
}
