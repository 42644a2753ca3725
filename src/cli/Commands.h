#pragma once

// One function per command of dunmalet-cli; argv[first] is the first argument after the command name.
int RunCalc(int argc, char** argv, int first);
int RunReport(int argc, char** argv, int first);
int RunExport(int argc, char** argv, int first);
int RunIfc(int argc, char** argv, int first);
int RunDrawing(int argc, char** argv, int first);
int RunScheme(int argc, char** argv, int first);
int RunPrintSection(int argc, char** argv, int first);
int RunPrintTable(int argc, char** argv, int first);
int RunTable(int argc, char** argv, int first);
int RunImport(int argc, char** argv, int first);
int RunCheck(int argc, char** argv, int first);
