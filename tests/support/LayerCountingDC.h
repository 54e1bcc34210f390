#pragma once

#include <gtest/gtest.h>
#include <memory>

#include "framework/core/LayerDC.h"
#include "framework/core/LayerSource.h"
#include "tests/support/RecordingDC.h"

// A device context that gives layers and counts how often it is asked for one;
// it has no image memory, so it never gives one.
class CLayerCountingDC : public CRecordingDC, public CLayerSource {
public:
    using CRecordingDC::CRecordingDC;
    CLayerSource* GetLayerSource() override { return this; }
    std::unique_ptr<CLayerDC> CreateLayer() override
    {
        ++layersAskedFor;
        return nullptr;
    }
    void DrawLayer(const CLayerDC&) override { ADD_FAILURE() << "no layer was given"; }

    int layersAskedFor = 0;
};
