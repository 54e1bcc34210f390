/*
 * Exports one small document as SVG, PNG and PDF and checks that all three show the same picture:
 * a black line cut off at the right edge and a shorter red one, the selected object. The fixture
 * opens the document and makes the selection before each test. SVG and PDF are checked through
 * their text, PNG through its pixels.
 */
#include "export/MapExport.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <sstream>

#include "model/document/DaltrixDoc.h"
#include "tests/support/QStringPrinting.h"

namespace {

// two-lines.txt at 10 metres per pixel from its north-west corner, with the
// drawing of line 6 selected: line 3 runs along the row 10.5 from 0.5 to 300.5
// pixels and is clipped at the right edge, line 6 along the row 30.5 from 0.5
// to 100.5. Drawn coordinates are truncated: rows 10 and 30.
class TwoLines : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_doc.OnOpenDocument(DALTRIX_TEST_DATA "/two-lines.txt"));
        const GeoPosition clicked = m_placement.PixelToGeo(50, 28);
        m_doc.SelectNearest(clicked.lat, clicked.lon);
        ASSERT_EQ(m_doc.GetSelectedLine(), 6);
    }

    // Runs a writer that shares this signature, PNG or PDF, into memory. A failed write is
    // reported but does not stop the test, and whatever was written is still returned. The scale
    // bar is off by default, as its marks would add to the drawing being checked.
    QByteArray Written(bool (*write)(QIODevice&, const CDaltrixDoc&, const CMapPlacement&, CSize, bool,
                                     const PictureLayers&),
                       bool scaleBar = false)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(write(buffer, m_doc, m_placement, m_size, scaleBar, {}));
        return buffer.data();
    }

    CDaltrixDoc m_doc;
    const CMapPlacement m_placement{0.0, 0.0, 10.0};
    // At 10 metres per pixel this covers 2000 by 1000 metres, so the first line, ending at pixel
    // 300.5, must be cut at 200.
    const CSize m_size{200, 100};
};

TEST_F(TwoLines, SvgHasOnePathPerObjectWithTheDrawnCoordinates)
{
    std::ostringstream out;
    WriteSvg(out, m_doc, m_placement, m_size, false);
    const QString svg = QString::fromStdString(out.str());

    EXPECT_TRUE(svg.contains(QRegularExpression("<svg [^>]*width=\"200\" height=\"100\""))) << out.str();
    QStringList paths;
    const QRegularExpression path("<path ([^>]*)/>");
    for (const auto& match : path.globalMatch(svg)) {
        const QString attributes = match.captured(1);
        const QString stroke = QRegularExpression("stroke=\"([^\"]*)\"").match(attributes).captured(1);
        // The space before d keeps the pattern from matching the end of a longer attribute name,
        // such as id.
        const QString d = QRegularExpression(" d=\"([^\"]*)\"").match(attributes).captured(1);
        EXPECT_TRUE(attributes.contains("fill=\"none\"")) << attributes.toStdString();
        paths.append(stroke + ' ' + d);
    }
    // Comparing the whole list also pins the number of paths and their order.
    EXPECT_EQ(paths, QStringList({"#000000 M0 10 L200 10", "#ff0000 M0 30 L100 30"})) << out.str();
}

TEST_F(TwoLines, PngShowsThinCrispLinesOnWhite)
{
    const QImage image = QImage::fromData(Written(WritePng), "PNG");
    ASSERT_EQ(image.size(), QSize(200, 100));
    const QRgb black = qRgb(0, 0, 0), red = qRgb(255, 0, 0), white = qRgb(255, 255, 255);
    // Column 199 is the last one, which the cut line still reaches, while the red line covers 100
    // but not 101. White rows directly above and below show a line one pixel thick with no blurred
    // edge.
    const struct {
        int x, y;
        QRgb colour;
    } pixels[] = {
        {0, 10, black},  {50, 10, black}, {199, 10, black}, {50, 9, white},   {50, 11, white},
        {0, 30, red},    {50, 30, red},   {100, 30, red},   {101, 30, white}, {50, 29, white},
        {50, 31, white}, {0, 0, white},   {199, 99, white}, {150, 50, white},
    };
    for (const auto& pixel : pixels)
        EXPECT_EQ(image.pixel(pixel.x, pixel.y), pixel.colour) << pixel.x << "," << pixel.y;
}

TEST_F(TwoLines, PdfIsOnePageOfTheMapsSizeWithTheSameCoordinates)
{
    const QByteArray pdf = Written(WritePdf);
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    // The character after Page matters: without it the page tree's /Type /Pages would be counted
    // as well.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 1);
    EXPECT_TRUE(QString::fromLatin1(pdf).contains(QRegularExpression("/MediaBox \\[0 0 200(\\.0*)? 100(\\.0*)?\\]")));

    // The page content, once inflated, draws the lines at the PNG's coordinates,
    // under a transform that turns the page's y axis downwards.
    QByteArray content;
    const QRegularExpression stream("stream\r?\n(.*?)endstream", QRegularExpression::DotMatchesEverythingOption);
    // Latin-1 maps each byte to one character and back, so the compressed data passes through the
    // string unharmed.
    for (const auto& match : stream.globalMatch(QString::fromLatin1(pdf))) {
        const QByteArray deflated = match.captured(1).toLatin1();
        // qUncompress wants the inflated length first, big-endian; a generous bound will do.
        content += qUncompress(QByteArray::fromHex("00100000") + deflated);
    }
    // Gives the first place of a text in the content, and prints the content when the text is not
    // there.
    const auto at = [&](const char* text) {
        const qsizetype index = content.indexOf(text);
        EXPECT_GE(index, 0) << text << " not in\n" << content.toStdString();
        return index;
    };
    // The transform maps y to 100 - y, so row 10 lies 90 units above the page's bottom. A PDF
    // colour holds for what is drawn after it, so this chain of positions ties black to the first
    // line and red to the second.
    EXPECT_LT(at("1 0 0 -1 0 100 cm"), at("0 0 0 SCN"));
    EXPECT_LT(at("0 0 0 SCN"), at("0 10 m\n200 10 l"));
    EXPECT_LT(at("0 10 m\n200 10 l"), at("1 0 0 SCN"));
    EXPECT_LT(at("1 0 0 SCN"), at("0 30 m\n100 30 l"));
}

} // namespace
