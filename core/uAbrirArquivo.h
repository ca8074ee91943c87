#pragma once

#include <QString>

// Opening a file or an address with the program the desktop associates with it, behind one
// seam so that tests see what would be opened without starting anything.
class IAbridorArquivos
{
public:
    virtual ~IAbridorArquivos() = default;
    // True when the desktop accepted the request.
    virtual bool Abrir(const QString &arquivoOuEndereco) = 0;
};

IAbridorArquivos &AbridorArquivos();
void DefinirAbridorArquivos(IAbridorArquivos *abridor); // nullptr: the desktop's own
