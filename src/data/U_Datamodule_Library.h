#pragma once
// The module's data module: its database connection Database1 (database name "Data_Base";
// DBSync attaches the host's handle to it, and when it logs on by itself it runs the
// session set-up with company 1 as default) and the translation dispatcher that every
// screen follows. The module's load creates the instance DataModule_Library with
// initDataModuleLibrary() and LibExit frees it with freeDataModuleLibrary().

#include "data/Connection.h"
#include "data/LanguageDispatcher.h"

#include <QObject>

namespace velta::data {

class TDataModule_Library : public QObject
{
    Q_OBJECT
public:
    explicit TDataModule_Library(QObject *parent = nullptr);
    ~TDataModule_Library() override;

    // Sets the current company of Database1's session (pkg_velta.set_empresa).
    void SetEmpresa(double codigo_empresa);

    Connection Database1;
    LanguageDispatcher siLangDispatcher_Main;
};

// The module-wide instance; nullptr before initDataModuleLibrary() and after
// freeDataModuleLibrary().
extern TDataModule_Library *DataModule_Library;

void initDataModuleLibrary();
void freeDataModuleLibrary();

} // namespace velta::data
