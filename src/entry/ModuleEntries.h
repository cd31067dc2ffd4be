#pragma once
// The three entries the module exports, with C linkage. Everything else in the shared
// library is hidden. The host calls them in this order: DBSync (again whenever it hands
// over a new connection), Ex_F_ConsultaOrdensVenda as often as the user opens the screen,
// LibExit once before unloading.

#include <libpq-fe.h>

#define VELTA_EXPORT __attribute__((visibility("default")))

extern "C" {
// Attaches the host's open connection, takes over the parameters the host left in
// velta.velta_session and selects the language. The first and third arguments are ignored.
VELTA_EXPORT void DBSync(void *ignored1, PGconn *hostConnection, void *ignored3);

// Shows the sales order query screen, modally or not. The first argument is ignored.
VELTA_EXPORT void Ex_F_ConsultaOrdensVenda(void *ignored, bool modal);

// Frees the shared dialogs and the data module.
VELTA_EXPORT void LibExit();
}

using DBSyncFn = void (*)(void *, PGconn *, void *);
using ExConsultaOrdensVendaFn = void (*)(void *, bool);
using LibExitFn = void (*)();
