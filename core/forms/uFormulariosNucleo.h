#pragma once

// The forms of this layer (login, user switch, password change, calculator ...) the main window
// opens by name. Called once by the entry sequence; calling it again changes nothing.
void RegistrarFormulariosNucleo();
// The update check, by its command and at login (part of the above).
void RegistrarVerificacaoAtualizacao();

// Hands core's services the windows of this layer they show (the folder picker, the advanced
// search of combos): core never includes its forms. Called by the entry sequence and by tests.
void InstalarJanelasNucleo();
