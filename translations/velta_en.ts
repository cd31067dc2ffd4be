<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>velta::Dialogs</name>
    <message>
        <location filename="../src/framework/core/DialogService.cpp" line="+155"/>
        <source>.:: Confirmação ::.</source>
        <translation>.:: Confirmation ::.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
</context>
<context>
    <name>velta::ExceptionGuard</name>
    <message>
        <location filename="../src/framework/core/ExceptionGuard.cpp" line="+44"/>
        <source>Erro desconhecido.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
</TS>
