/*
 * Constructs the preview by running TF_Preview's constructor and setting an object name.
 */
#include "framework/report/U_PreviewXE.h"

namespace velta::framework::report {
TCF_PreviewXE::TCF_PreviewXE(QWidget *parent)
    : TF_Preview(parent)
{
    setObjectName(QStringLiteral("CF_PreviewXE"));
}
} // namespace velta::framework::report
