#pragma once

#include <gdal_priv.h>
#include <string>

#include "layers/ReferenceLayer.h"

// The two kinds of layer, each from a file GDAL has opened for it. The error
// of what they give is GDAL's reason alone; the opening adds the file's name.
LayerOpening ReadVectorLayer(GDALDataset& file, const std::string& path);
// The raster layer takes the file over.
LayerOpening OpenRasterLayer(GDALDataset* file, const std::string& path);
