@ECHO OFF
REM Installs Lumivant with its default settings and tells how to try it.
LVTSR /INIT /Install
IF ERRORLEVEL 1 GOTO END
CLS
TYPE WELCOME.TXT
:END
