/*
 * Reads or rewrites a reference file as UTF-8; failures go through gtest, so a file that cannot be
 * opened ends this function but not the calling test.
 */
#include "Golden.h"

#include <gtest/gtest.h>

#include <QFile>

namespace velta::test {

void expectGolden(const QString &path, const QString &actual)
{
    if (qEnvironmentVariableIntValue("VELTA_UPDATE_GOLDEN") == 1) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(actual.toUtf8());
        // An update run compares nothing.
        return;
    }
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << "missing reference " << path.toStdString();
    EXPECT_EQ(QString::fromUtf8(in.readAll()).toStdString(), actual.toStdString()) << "differs from " << path.toStdString();
}

} // namespace velta::test
