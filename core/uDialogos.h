#pragma once

#include <QString>
#include <functional>

class QWidget;

// File and folder dialogs behind one seam, so tests answer them without a real window.
class IDialogos
{
public:
    virtual ~IDialogos() = default;
    virtual bool SelecionarPasta(QWidget *pai, const QString &titulo, const QString &inicial, QString &escolhida) = 0;
    virtual bool AbrirArquivo(QWidget *pai, const QString &titulo, const QString &filtro, QString &arquivo) = 0;
    virtual bool SalvarArquivo(QWidget *pai, const QString &titulo, const QString &filtro, QString &arquivo) = 0;
};

IDialogos &Dialogos();
void DefinirDialogos(IDialogos *dialogos); // nullptr: the real dialogs

// The folder picker window the real dialogs show, installed by the forms layer at start-up
// (InstalarJanelasNucleo).
using TJanelaSelecaoPasta
    = std::function<bool(QWidget *pai, const QString &titulo, const QString &inicial, QString &escolhida)>;
void DefinirJanelaSelecaoPasta(TJanelaSelecaoPasta janela);
