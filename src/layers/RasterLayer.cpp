/*
 * Opens a georeferenced raster and draws it onto a surface of another projection. Opening checks
 * the georeferencing, builds the transformations both ways and works out the extent; the layer
 * then keeps the dataset open for later repaints. A repaint goes backwards, from surface pixel to
 * ground position to raster pixel, on a coarse grid. The grid tells which window of the raster to
 * read and how far to shrink it, and each surface pixel then picks one sample from that reading.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include "layers/GdalErrors.h"
#include "layers/LayerFiles.h"
#include "layers/Wgs84.h"

namespace {

// The surface's ground positions are transformed on a grid of this many
// pixels a side and interpolated between: the transformation is smooth at the
// scale of a few pixels, and transforming every pixel costs more than drawing.
constexpr int kGridStep = 8;
// The raster's pixels read for a repaint are at most this many times the
// surface's, whatever the raster's size and overviews.
constexpr double kMaxReadPerPixel = 4.0;
// The most pixels of one level of the raster read for a repaint: a view that
// would need more, as a large raster without overviews seen whole, is refused
// rather than read block by block for minutes.
constexpr double kMaxLevelPixels = 64.0 * 1024 * 1024;
// Points along each edge of the raster whose positions give its extent.
constexpr int kEdgePoints = 32;

// Column and row in the raster, with fractions. NAN marks a grid point whose position did not
// transform; x and y are set together, so testing x is enough.
struct RasterPoint {
    double x = NAN;
    double y = NAN;
};

class CRasterLayer : public CReferenceLayer {
public:
    CRasterLayer(const std::string& path, GeoBounds extent, std::unique_ptr<GDALDataset> file,
                 const std::array<double, 6>& inverse, Wgs84Transform transform)
        : CReferenceLayer(path, LayerKind::Raster, extent), m_file(std::move(file)), m_inverse(inverse),
          m_transform(std::move(transform))
    {
    }

    bool Resample(const RasterSurface& surface, std::vector<std::uint32_t>& pixels, LayerReason& reason) const override;

private:
    std::vector<RasterPoint> GridPoints(const RasterSurface& surface, int columns, int rows) const;
    std::uint32_t PixelOf(const std::uint8_t* samples, int bands) const;
    // How many of the raster's pixels make one of the level GDAL reads when it
    // shrinks by the factor: the coarsest overview not coarser than that.
    double LevelStep(double shrink) const;

    // GDAL's datasets serve one thread at a time.
    mutable std::mutex m_mutex;
    // Owned by the layer and kept open for its whole life, since every repaint reads from it.
    std::unique_ptr<GDALDataset> m_file;
    // Takes coordinates in the file's reference system to raster columns and rows.
    std::array<double, 6> m_inverse;
    Wgs84Transform m_transform;
};

// Gives the raster position under each grid point, row by row, so that Resample finds a point at
// row * columns + column. All points go through one Transform call, with a success flag for each.
std::vector<RasterPoint> CRasterLayer::GridPoints(const RasterSurface& surface, int columns, int rows) const
{
    std::vector<double> xs, ys;
    xs.reserve(static_cast<std::size_t>(columns) * rows);
    ys.reserve(xs.capacity());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The half puts the grid point at the centre of a surface pixel: column 1 stands for x
            // = 8.5, the centre of pixel 8.
            const GeoPosition ground = surface.pixelToGeo(column * kGridStep + 0.5, row * kGridStep + 0.5);
            // The surface gives radians, while the transformation works in degrees with longitude
            // as x.
            xs.push_back(ground.lon * geo::kRadiansToDegrees);
            ys.push_back(ground.lat * geo::kRadiansToDegrees);
        }
    }
    std::vector<int> transformed(xs.size());
    m_transform.fromWgs84->Transform(static_cast<int>(xs.size()), xs.data(), ys.data(), nullptr, transformed.data());
    std::vector<RasterPoint> points(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i) {
        // A point that failed keeps its NAN, which later leaves the cells around it transparent.
        if (transformed[i])
            GDALApplyGeoTransform(const_cast<double*>(m_inverse.data()), xs[i], ys[i], &points[i].x, &points[i].y);
    }
    return points;
}

// Makes 0xAARRGGBB of one pixel's interleaved samples. One or two bands are a palette index or
// grey, with the second band as alpha for grey; three or four are red, green, blue and alpha. Grey
// 128 without alpha gives 0xff808080.
std::uint32_t CRasterLayer::PixelOf(const std::uint8_t* samples, int bands) const
{
    GDALRasterBand* first = m_file->GetRasterBand(1);
    int hasNoData = 0;
    const double noData = first->GetNoDataValue(&hasNoData);
    // Only the first band is compared with its no-data value; a match makes the whole pixel
    // transparent.
    if (hasNoData && samples[0] == noData)
        return 0;
    if (bands < 3) {
        if (const GDALColorTable* table = first->GetColorTable()) {
            const GDALColorEntry* entry = table->GetColorEntry(samples[0]);
            if (!entry)
                return 0;
            // A palette entry holds red, green, blue and alpha in c1 to c4, so c4 goes to the top
            // byte.
            return static_cast<std::uint32_t>(entry->c4) << 24 | static_cast<std::uint32_t>(entry->c1) << 16
                | static_cast<std::uint32_t>(entry->c2) << 8 | static_cast<std::uint32_t>(entry->c3);
        }
        const std::uint32_t grey = samples[0];
        const std::uint32_t alpha = bands == 2 ? samples[1] : 0xff;
        return alpha << 24 | grey << 16 | grey << 8 | grey;
    }
    const std::uint32_t alpha = bands >= 4 ? samples[3] : 0xff;
    return alpha << 24 | static_cast<std::uint32_t>(samples[0]) << 16 | static_cast<std::uint32_t>(samples[1]) << 8
        | samples[2];
}

// Gives 1 when no overview fits, meaning full resolution. With overviews of 2, 4 and 8 and a
// shrink of 3.5, the bound is 4.2 and the step is 4.
double CRasterLayer::LevelStep(double shrink) const
{
    GDALRasterBand* band = m_file->GetRasterBand(1);
    double step = 1.0;
    for (int i = 0; i < band->GetOverviewCount(); ++i) {
        GDALRasterBand* overview = band->GetOverview(i);
        if (!overview || overview->GetXSize() == 0)
            continue;
        const double factor = double(m_file->GetRasterXSize()) / overview->GetXSize();
        // GDAL takes an overview a little coarser than asked for, too.
        if (factor <= shrink * 1.2)
            step = std::max(step, factor);
    }
    return step;
}

// True with transparent pixels means that the raster does not reach the surface; false always
// comes with a problem set in the reason.
bool CRasterLayer::Resample(const RasterSurface& surface, std::vector<std::uint32_t>& pixels, LayerReason& reason) const
{
    // Held for the whole repaint, as the grid's transformation, the overview lookup and the
    // reading all use members shared between calls.
    const std::lock_guard lock(m_mutex);
    CGdalErrorCatcher errors;
    pixels.assign(static_cast<std::size_t>(surface.width) * surface.height, 0);
    if (pixels.empty())
        return true;
    // One column more than the cells needed, so that the last pixel still has a grid point to its
    // right: a width of 100 gives 13 cells and 14 columns. Without it the interpolation below
    // would read past the grid.
    const int columns = (surface.width + kGridStep - 1) / kGridStep + 1;
    const int rows = (surface.height + kGridStep - 1) / kGridStep + 1;
    const std::vector<RasterPoint> grid = GridPoints(surface, columns, rows);

    // The part of the raster the surface shows, and how many of its pixels
    // fall on one of the surface's.
    const int width = m_file->GetRasterXSize(), height = m_file->GetRasterYSize();
    // The bounds start inside out, so that the first valid point replaces them.
    double left = width, top = height, right = 0, bottom = 0, perPixel = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const RasterPoint& point = grid[static_cast<std::size_t>(row) * columns + column];
            if (std::isnan(point.x))
                continue;
            left = std::min(left, point.x);
            right = std::max(right, point.x);
            top = std::min(top, point.y);
            bottom = std::max(bottom, point.y);
            if (column + 1 < columns) {
                // Neighbours in a row lie kGridStep surface pixels apart, so their distance in the
                // raster divided by it is the raster pixels per surface pixel. The largest value
                // found is kept.
                const RasterPoint& next = grid[static_cast<std::size_t>(row) * columns + column + 1];
                if (!std::isnan(next.x))
                    perPixel = std::max(perPixel, std::hypot(next.x - point.x, next.y - point.y) / kGridStep);
            }
        }
    }
    // The window is widened by a pixel and then clamped, because RasterIO refuses a window that
    // leaves the raster. x1 and y1 are exclusive.
    const int x0 = std::clamp(static_cast<int>(std::floor(left)) - 1, 0, width);
    const int y0 = std::clamp(static_cast<int>(std::floor(top)) - 1, 0, height);
    const int x1 = std::clamp(static_cast<int>(std::ceil(right)) + 1, 0, width);
    const int y1 = std::clamp(static_cast<int>(std::ceil(bottom)) + 1, 0, height);
    if (x1 <= x0 || y1 <= y0)
        return true;
    const int windowWidth = x1 - x0, windowHeight = y1 - y0;
    // Read at about the surface's resolution, so that GDAL takes the overview
    // that fits, and never more than a bounded number of pixels.
    double shrink = std::max(1.0, perPixel);
    const double limit = kMaxReadPerPixel * surface.width * surface.height;
    // Grows the shrink until the reading fits the limit: a 10000 by 10000 window on a 1000 by 800
    // surface has a limit of 3.2 million, so the shrink becomes about 5.59 and 1789 pixels a side
    // are read.
    if (double(windowWidth) / shrink * (double(windowHeight) / shrink) > limit)
        shrink = std::sqrt(double(windowWidth) * windowHeight / limit);
    const double levelStep = LevelStep(shrink);
    // The size of the buffer does not bound the work, since GDAL still goes through the level it
    // reads from. A 40000 by 40000 window is refused at step 1, but at step 8 it is 25 million
    // pixels and passes.
    if (double(windowWidth) / levelStep * (double(windowHeight) / levelStep) > kMaxLevelPixels) {
        reason.problem = LayerProblem::NeedsOverviews;
        return false;
    }
    // At least one pixel, and never more than the window holds, so the reading does not enlarge.
    const int readWidth = std::clamp(static_cast<int>(std::ceil(windowWidth / shrink)), 1, windowWidth);
    const int readHeight = std::clamp(static_cast<int>(std::ceil(windowHeight / shrink)), 1, windowHeight);
    const int bands = std::min(m_file->GetRasterCount(), 4);
    std::vector<std::uint8_t> samples(static_cast<std::size_t>(readWidth) * readHeight * bands);
    GDALRasterIOExtraArg extra;
    // The defaults ask for nearest neighbour, which suits palette indices: averaging two of them
    // would give an unrelated colour.
    INIT_RASTERIO_EXTRA_ARG(extra);
    // The null band list takes the first bands in order. The spacings interleave them, with a
    // pixel's samples side by side, as PixelOf expects.
    if (m_file->RasterIO(GF_Read, x0, y0, windowWidth, windowHeight, samples.data(), readWidth, readHeight, GDT_Byte,
                         bands, nullptr, bands, static_cast<GSpacing>(bands) * readWidth, 1, &extra)
        != CE_None) {
        reason.problem = LayerProblem::PixelsUnreadable;
        reason.gdalText = errors.Text();
        return false;
    }

    // From raster pixels in the window to pixels of the shrunken reading.
    const double scaleX = double(readWidth) / windowWidth, scaleY = double(readHeight) / windowHeight;
    for (int y = 0; y < surface.height; ++y) {
        const int row = y / kGridStep;
        const double fy = double(y % kGridStep) / kGridStep;
        for (int x = 0; x < surface.width; ++x) {
            const int column = x / kGridStep;
            const double fx = double(x % kGridStep) / kGridStep;
            // The cell's four corners: a and b on its upper row, c and d on the row below. Pixel x
            // = 11 lies in column 1 with fx = 3/8.
            const RasterPoint* cell = &grid[static_cast<std::size_t>(row) * columns + column];
            const RasterPoint &a = cell[0], &b = cell[1], &c = cell[columns], &d = cell[columns + 1];
            const double px = (a.x * (1 - fx) + b.x * fx) * (1 - fy) + (c.x * (1 - fx) + d.x * fx) * fy;
            const double py = (a.y * (1 - fx) + b.y * fx) * (1 - fy) + (c.y * (1 - fx) + d.y * fx) * fy;
            // Written as a negation so that NAN is skipped too: comparisons with it are false, and
            // one failed corner makes the whole sum NAN, even at weight zero.
            if (!(px >= x0 && px < x1 && py >= y0 && py < y1))
                continue;
            // The minimum keeps a product rounded up to readWidth inside the buffer.
            const int sx = std::min(static_cast<int>((px - x0) * scaleX), readWidth - 1);
            const int sy = std::min(static_cast<int>((py - y0) * scaleY), readHeight - 1);
            pixels[static_cast<std::size_t>(y) * surface.width + x] = PixelOf(
                &samples[(static_cast<std::size_t>(sy) * readWidth + sx) * bands], bands);
        }
    }
    return true;
}

// The latitude and longitude the raster's outline covers.
GeoBounds ExtentOf(GDALDataset& file, const std::array<double, 6>& transform, OGRCoordinateTransformation& toWgs84)
{
    // Points along all four edges are taken, not the corners alone, because a straight edge may
    // curve in latitude and longitude and reach beyond them.
    std::vector<double> xs, ys;
    const double width = file.GetRasterXSize(), height = file.GetRasterYSize();
    for (int i = 0; i <= kEdgePoints; ++i) {
        const double t = double(i) / kEdgePoints;
        for (const auto& [column, row] :
             {std::pair{t * width, 0.0}, {t * width, height}, {0.0, t * height}, {width, t * height}}) {
            xs.push_back(transform[0] + column * transform[1] + row * transform[2]);
            ys.push_back(transform[3] + column * transform[4] + row * transform[5]);
        }
    }
    std::vector<int> transformed(xs.size());
    toWgs84.Transform(static_cast<int>(xs.size()), xs.data(), ys.data(), nullptr, transformed.data());
    GeoBounds extent;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        if (transformed[i])
            extent.Include(ys[i] * geo::kDegreesToRadians, xs[i] * geo::kDegreesToRadians);
    }
    return extent;
}

} // namespace

// Ownership is taken first, so that each early return closes the file.
LayerOpening OpenRasterLayer(GDALDataset* opened, const std::string& path)
{
    std::unique_ptr<GDALDataset> file(opened);
    LayerOpening opening;
    std::array<double, 6> transform, inverse;
    if (file->GetRasterCount() == 0 || file->GetGeoTransform(transform.data()) != CE_None
        || !GDALInvGeoTransform(transform.data(), inverse.data())) {
        opening.reason.problem = LayerProblem::NoGeoreferencing;
        return opening;
    }
    OGREnvelope envelope;
    // The steps may be negative, as rows mostly run north to south: an origin of 50 with 1000 rows
    // of -0.01 spans 40 to 50.
    envelope.MinX = std::min(transform[0], transform[0] + file->GetRasterXSize() * transform[1]);
    envelope.MaxX = std::max(transform[0], transform[0] + file->GetRasterXSize() * transform[1]);
    envelope.MinY = std::min(transform[3], transform[3] + file->GetRasterYSize() * transform[5]);
    envelope.MaxY = std::max(transform[3], transform[3] + file->GetRasterYSize() * transform[5]);
    Wgs84Transform toWgs84 = TransformToWgs84(file->GetSpatialRef(), &envelope);
    if (!toWgs84.toWgs84) {
        opening.reason = toWgs84.reason;
        return opening;
    }
    // Must come before the file and the transformation are moved into the layer.
    const GeoBounds extent = ExtentOf(*file, transform, *toWgs84.toWgs84);
    if (extent.IsEmpty()) {
        opening.reason.problem = LayerProblem::CornersNotTaken;
        return opening;
    }
    opening.layer = std::make_unique<CRasterLayer>(path, extent, std::move(file), inverse, std::move(toWgs84));
    return opening;
}
