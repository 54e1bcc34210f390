#include <cstring>
#include <ogrsf_frmts.h>

#include "layers/GdalErrors.h"
#include "layers/LayerFiles.h"
#include "layers/Wgs84.h"

namespace {

// A layer's shapes are held whole; beyond this many vertices the file is
// refused rather than let fill the memory.
constexpr std::size_t kMaxVertices = 50'000'000;

class CVectorLayer : public CReferenceLayer {
public:
    CVectorLayer(const std::string& path, LayerShapes shapes, GeoBounds extent)
        : CReferenceLayer(path, LayerKind::Vector, extent), m_shapes(std::move(shapes))
    {
    }
    const LayerShapes* GetShapes() const override { return &m_shapes; }

private:
    LayerShapes m_shapes;
};

// Takes the shapes of one layer of the file to latitude and longitude.
class CShapeCollector {
public:
    CShapeCollector(LayerShapes& shapes, GeoBounds& extent, OGRCoordinateTransformation& transform)
        : m_shapes(shapes), m_extent(extent), m_transform(transform)
    {
    }

    // False when the shapes grow beyond what a layer may hold.
    bool Add(const OGRGeometry& geometry)
    {
        switch (wkbFlatten(geometry.getGeometryType())) {
        case wkbPoint: {
            const auto& point = *geometry.toPoint();
            if (point.IsEmpty())
                return true;
            double x = point.getX(), y = point.getY();
            if (Transform(1, &x, &y))
                m_shapes.points.push_back(Angles(x, y));
            return m_shapes.points.size() <= kMaxVertices;
        }
        case wkbLineString:
        case wkbLinearRing:
            return AddRun(*geometry.toSimpleCurve());
        case wkbPolygon:
            for (const OGRLinearRing* ring : *geometry.toPolygon()) {
                if (!AddRun(*ring))
                    return false;
            }
            return true;
        case wkbMultiPoint:
        case wkbMultiLineString:
        case wkbMultiPolygon:
        case wkbGeometryCollection:
            for (const OGRGeometry* part : *geometry.toGeometryCollection()) {
                if (!Add(*part))
                    return false;
            }
            return true;
        default: {
            // Curves and surfaces are drawn as the lines that approximate them.
            std::unique_ptr<OGRGeometry> linear(geometry.getLinearGeometry());
            return !linear || wkbFlatten(linear->getGeometryType()) == wkbFlatten(geometry.getGeometryType())
                || Add(*linear);
        }
        }
    }

private:
    bool AddRun(const OGRSimpleCurve& curve)
    {
        const int count = curve.getNumPoints();
        if (count == 0)
            return true;
        if (m_shapes.vertices.size() + count > kMaxVertices)
            return false;
        m_x.resize(count);
        m_y.resize(count);
        curve.getPoints(m_x.data(), sizeof(double), m_y.data(), sizeof(double));
        if (!Transform(count, m_x.data(), m_y.data()))
            return true;
        m_shapes.runStarts.push_back(static_cast<std::uint32_t>(m_shapes.vertices.size()));
        for (int i = 0; i < count; ++i)
            m_shapes.vertices.push_back(Angles(m_x[i], m_y[i]));
        return true;
    }

    // A shape whose positions do not all transform is left out.
    bool Transform(int count, double* x, double* y) { return m_transform.Transform(count, x, y); }

    GeoPosition Angles(double lon, double lat)
    {
        const GeoPosition position{lat * geo::kDegreesToRadians, lon * geo::kDegreesToRadians};
        m_extent.Include(position.lat, position.lon);
        return position;
    }

    LayerShapes& m_shapes;
    GeoBounds& m_extent;
    OGRCoordinateTransformation& m_transform;
    std::vector<double> m_x;
    std::vector<double> m_y;
};

// The layers of points that repeat a GPS file's tracks and routes vertex for
// vertex.
bool RepeatsOtherLayer(GDALDataset& file, OGRLayer& layer)
{
    const char* name = layer.GetName();
    return std::strcmp(file.GetDriverName(), "GPX") == 0
        && (std::strcmp(name, "track_points") == 0 || std::strcmp(name, "route_points") == 0);
}

} // namespace

LayerOpening ReadVectorLayer(GDALDataset& file, const std::string& path)
{
    CGdalErrorCatcher errors;
    LayerShapes shapes;
    GeoBounds extent;
    LayerOpening opening;
    for (OGRLayer* layer : file.GetLayers()) {
        if (RepeatsOtherLayer(file, *layer))
            continue;
        // The extent may take a pass over the whole file: it is asked for only
        // when the file names no reference system.
        const OGRSpatialReference* named = layer->GetSpatialRef();
        OGREnvelope envelope;
        const bool hasEnvelope = !named && layer->GetExtent(&envelope, TRUE) == OGRERR_NONE;
        Wgs84Transform transform = TransformToWgs84(named, hasEnvelope ? &envelope : nullptr);
        if (!transform.toWgs84) {
            opening.reason = transform.reason;
            return opening;
        }
        CShapeCollector collector(shapes, extent, *transform.toWgs84);
        for (const auto& feature : *layer) {
            const OGRGeometry* geometry = feature->GetGeometryRef();
            if (geometry && !collector.Add(*geometry)) {
                opening.reason.problem = LayerProblem::TooManyVertices;
                opening.reason.figure = std::to_string(kMaxVertices);
                return opening;
            }
        }
    }
    if (errors.Failed() && extent.IsEmpty()) {
        opening.reason.problem = LayerProblem::ShapesUnreadable;
        opening.reason.gdalText = errors.Text();
        return opening;
    }
    opening.layer = std::make_unique<CVectorLayer>(path, std::move(shapes), extent);
    return opening;
}
