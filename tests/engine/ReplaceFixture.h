#pragma once

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "FakeDialogs.h"
#include "ReplaceText.h"
#include "TestFiles.h"

// A temporary folder with an input and an output folder, the dialog fake that records error
// reports, and the two output placements.
class ReplaceFixture : public ::testing::Test {
protected:
    void SetUp() override { resetEncodingState(); }

    QString input(const QString& name, const QByteArray& bytes) {
        return temp.write(QStringLiteral("in/") + name, bytes);
    }
    QString outputFile(const QString& name) const { return outFolder + QLatin1Char('/') + name; }

    FakeDialogs fake;
    TempFolder temp;
    QString outFolder = temp.mkdir(QStringLiteral("out"));
    FixedOutputOptions overOriginal{OutputPlacement::OverOriginal, QString()};
    FixedOutputOptions intoFolder{OutputPlacement::IntoOutputFolder, outFolder};
};
