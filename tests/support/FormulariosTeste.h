#pragma once

#include "core/uAbrirArquivo.h"
#include "core/uDialogos.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QDialog;

// Answers modal forms (ExecutarModal) from a script. The form is shown without a modal loop
// and handed to the next step, which drives it as a user would: sets its widgets, clicks
// its buttons. The form's result is the answer. A form nobody scripted fails the running
// test and answers Rejected.
class ExecutorModalRoteiro
{
public:
    using Passo = std::function<void(QDialog &form)>;

    void Responder(Passo passo);
    void Responder(int resultado); // closes the form with this result, touching nothing
    void Limpar();
    int Executar(QDialog &form);

    QStringList abertos; // class name of every form opened, in order
    QList<Passo> roteiro;
};

ExecutorModalRoteiro &Modais();

// Answers the file and folder dialogs from a script: each answer is the chosen path, or an
// empty text for Cancelar. An unscripted dialog fails the running test and is cancelled.
class DialogosRoteiro : public IDialogos
{
public:
    struct Chamada
    {
        QString tipo; // "pasta", "abrir" or "salvar"
        QString titulo;
        QString inicial; // start folder or file
        QString filtro;
    };

    bool SelecionarPasta(QWidget *pai, const QString &titulo, const QString &inicial, QString &escolhida) override;
    bool AbrirArquivo(QWidget *pai, const QString &titulo, const QString &filtro, QString &arquivo) override;
    bool SalvarArquivo(QWidget *pai, const QString &titulo, const QString &filtro, QString &arquivo) override;

    void Responder(const QString &caminho);
    void Limpar();
    QList<Chamada> chamadas;
    QStringList roteiro;

private:
    bool Atender(const Chamada &chamada, QString &caminho);
};

DialogosRoteiro &DialogosTeste();

// Records what would be opened with the desktop's program and opens nothing.
class AbridorRoteiro : public IAbridorArquivos
{
public:
    bool Abrir(const QString &arquivoOuEndereco) override;
    QStringList abertos;
    bool aceitar = true;
};

AbridorRoteiro &AbridorTeste();

// Help contexts asked for through ExibirAjuda, in order, once GravarAjudas installed the recorder;
// PararAjudas takes it out again (no help viewer).
QList<int> &AjudasPedidas();
void GravarAjudas();
void PararAjudas();

// Installs the modal runner, the dialogs and the opener above (not the help recorder);
// PrepararProcessoTeste does it for every test program.
void InstalarRoteirosFormularios();
void LimparRoteirosFormularios();
