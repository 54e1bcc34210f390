#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "layers/LayerReason.h"
#include "model/scenery/Geo.h"

enum class LayerKind { Vector, Raster };

// The shapes of a vector layer in the format's angles: lines and the outlines
// of polygons as runs of vertices, and points on their own.
struct LayerShapes {
    std::vector<GeoPosition> vertices;
    // Where each run of vertices starts in vertices; a run ends where the next
    // starts, the last at the end.
    std::vector<std::uint32_t> runStarts;
    std::vector<GeoPosition> points;
};

// A surface a raster is resampled onto: its size in pixels, the ground
// position of any of its points and the ground distance of a pixel, which
// picks the overview.
struct RasterSurface {
    int width = 0;
    int height = 0;
    double metresPerPixel = 1.0;
    std::function<GeoPosition(double x, double y)> pixelToGeo;
};

// A reference file drawn under the scenery, read and never written to.
class CReferenceLayer {
public:
    virtual ~CReferenceLayer() = default;

    // The file's name without its folder.
    const std::string& GetName() const { return m_name; }
    const std::string& GetPath() const { return m_path; }
    LayerKind GetKind() const { return m_kind; }
    // The latitude and longitude the layer covers, in radians.
    const GeoBounds& GetExtent() const { return m_extent; }

    // A vector layer's shapes; nullptr for a raster.
    virtual const LayerShapes* GetShapes() const { return nullptr; }
    // Resamples a raster onto the surface: one 0xAARRGGBB pixel a point, row by
    // row, transparent where the raster does not reach. False with the reason
    // (its subject left to the caller) when it cannot be read; a vector layer
    // gives false and no reason. Safe to call from any thread.
    virtual bool Resample(const RasterSurface& surface, std::vector<std::uint32_t>& pixels, LayerReason& reason) const;

protected:
    CReferenceLayer(std::string path, LayerKind kind, GeoBounds extent);

private:
    std::string m_path;
    std::string m_name;
    LayerKind m_kind;
    GeoBounds m_extent;
};

// A layer opened, or why it could not be, about the file's path in its
// visible form, with GDAL's text in its visible form.
struct LayerOpening {
    std::unique_ptr<CReferenceLayer> layer;
    LayerReason reason;
};

// Opens the file as a vector layer when OGR reads it, else as a georeferenced
// raster; never writes to it.
LayerOpening OpenReferenceLayer(const std::string& path);
