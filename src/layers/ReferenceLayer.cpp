#include "layers/ReferenceLayer.h"

#include <filesystem>

#include "framework/core/VisibleText.h"
#include "layers/GdalErrors.h"
#include "layers/LayerFiles.h"
#include "layers/Wgs84.h"

CReferenceLayer::CReferenceLayer(std::string path, LayerKind kind, GeoBounds extent)
    : m_path(std::move(path)), m_name(std::filesystem::path(m_path).filename().string()), m_kind(kind), m_extent(extent)
{
}

bool CReferenceLayer::Resample(const RasterSurface&, std::vector<std::uint32_t>&, LayerReason&) const
{
    return false;
}

LayerOpening OpenReferenceLayer(const std::string& path)
{
    StartGdal();
    LayerOpening opening;
    {
        // One opening for both kinds, so that GDAL's reason is that of the
        // driver that knows the file; a file of both is taken as a vector file.
        CGdalErrorCatcher errors;
        GDALDataset* file = GDALDataset::Open(
            path.c_str(), GDAL_OF_VECTOR | GDAL_OF_RASTER | GDAL_OF_READONLY | GDAL_OF_VERBOSE_ERROR);
        if (!file) {
            opening.reason.problem = LayerProblem::Unreadable;
            opening.reason.gdalText = errors.Text();
        } else if (file->GetLayerCount() > 0) {
            const std::unique_ptr<GDALDataset> vector(file);
            opening = ReadVectorLayer(*vector, path);
        } else {
            opening = OpenRasterLayer(file, path);
        }
    }
    if (!opening.layer) {
        opening.reason.subject = VisibleText(path);
        opening.reason.gdalText = VisibleText(opening.reason.gdalText);
    }
    return opening;
}
