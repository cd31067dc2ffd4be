/*
 * Creates and frees the single data module and sets the company on its database session.
 */
#include "data/U_Datamodule_Library.h"

namespace velta::data {

TDataModule_Library *DataModule_Library = nullptr;

TDataModule_Library::TDataModule_Library(QObject *parent)
    : QObject(parent)
    , Database1(QStringLiteral("Data_Base"), 1)
{
}

TDataModule_Library::~TDataModule_Library() = default;

void TDataModule_Library::SetEmpresa(double codigo_empresa)
{
    Database1.exec(QStringLiteral("SELECT pkg_velta.set_empresa(:empresa)"), {{QStringLiteral("empresa"), codigo_empresa}});
    Database1.rememberSession();
}

void initDataModuleLibrary()
{
    if (!DataModule_Library)
        DataModule_Library = new TDataModule_Library();
}

void freeDataModuleLibrary()
{
    // The global is cleared before the delete, so code reached from the destructor finds nullptr
    // and not a half-destroyed object.
    TDataModule_Library *instance = DataModule_Library;
    DataModule_Library = nullptr;
    delete instance;
}

} // namespace velta::data
