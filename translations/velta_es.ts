<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>velta::Dialogs</name>
    <message>
        <location filename="../src/framework/core/DialogService.cpp" line="+155"/>
        <source>.:: Confirmação ::.</source>
        <translation>.:: Confirmación ::.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
</context>
<context>
    <name>velta::ExceptionGuard</name>
    <message>
        <location filename="../src/framework/core/ExceptionGuard.cpp" line="+44"/>
        <source>Erro desconhecido.</source>
        <translation>Error desconocido.</translation>
    </message>
</context>
</TS>
