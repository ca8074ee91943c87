#pragma once

// The forms of the registries, registered by name for the main window (and the AdminMaster
// registration for the first-run choice). Called once by the entry sequence; calling it again
// changes nothing.
void RegistrarFormulariosCadastros();
