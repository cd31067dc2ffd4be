#pragma once

#include <QString>

namespace velta::test {

// Compares text with a committed reference file; VELTA_UPDATE_GOLDEN=1 rewrites the
// reference instead.
void expectGolden(const QString &path, const QString &actual);

} // namespace velta::test
