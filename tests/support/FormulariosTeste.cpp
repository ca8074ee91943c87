/*
 * Answers modal forms, file dialogs, the desktop opener and help requests from static objects that
 * live as long as the program. Tests queue answers with Responder; the application then reaches
 * Executar or Atender, which log the request and use up the oldest answer. Because logs and queues
 * outlast a test, LimparRoteirosFormularios has to run between tests, or the leftovers of one
 * would answer the next.
 */
#include "tests/support/FormulariosTeste.h"

#include "core/uFormularioModal.h"
#include "core/uFuncoes.h"

#include <QDialog>
#include <QTest>

void ExecutorModalRoteiro::Responder(Passo passo)
{
    roteiro << std::move(passo);
}

void ExecutorModalRoteiro::Responder(int resultado)
{
    roteiro << [resultado](QDialog &form) { form.done(resultado); };
}

void ExecutorModalRoteiro::Limpar()
{
    abertos.clear();
    roteiro.clear();
}

int ExecutorModalRoteiro::Executar(QDialog &form)
{
    abertos << QString::fromLatin1(form.metaObject()->className());
    if (roteiro.isEmpty()) {
        // qFail records the failure and returns, so the form's caller still needs an answer and
        // gets Rejected.
        QTest::qFail(qPrintable(QStringLiteral("Formulário sem resposta no roteiro: %1 (%2)")
                                    .arg(abertos.constLast(), form.windowTitle())),
                     __FILE__, __LINE__);
        return QDialog::Rejected;
    }
    // Taken out before it runs: if the step opens another modal form, that nested call finds the
    // next step in the queue and not this one again.
    const Passo passo = roteiro.takeFirst();
    form.setResult(QDialog::Rejected);
    form.show();
    passo(form);
    // A step that leaves the form open answers what the form holds (Rejected unless set).
    form.hide();
    return form.result();
}

ExecutorModalRoteiro &Modais()
{
    static ExecutorModalRoteiro m;
    return m;
}

bool DialogosRoteiro::SelecionarPasta(QWidget *, const QString &titulo, const QString &inicial, QString &escolhida)
{
    return Atender({QStringLiteral("pasta"), titulo, inicial, QString()}, escolhida);
}

bool DialogosRoteiro::AbrirArquivo(QWidget *, const QString &titulo, const QString &filtro, QString &arquivo)
{
    // arquivo is both the start file, copied into the logged call, and the place where the answer
    // goes, so the log keeps the old value.
    return Atender({QStringLiteral("abrir"), titulo, arquivo, filtro}, arquivo);
}

bool DialogosRoteiro::SalvarArquivo(QWidget *, const QString &titulo, const QString &filtro, QString &arquivo)
{
    return Atender({QStringLiteral("salvar"), titulo, arquivo, filtro}, arquivo);
}

bool DialogosRoteiro::Atender(const Chamada &chamada, QString &caminho)
{
    chamadas << chamada;
    if (roteiro.isEmpty()) {
        QTest::qFail(
            qPrintable(QStringLiteral("Diálogo sem resposta no roteiro: %1 / %2").arg(chamada.tipo, chamada.titulo)),
            __FILE__, __LINE__);
        return false;
    }
    const QString resposta = roteiro.takeFirst();
    // The empty answer for a cancelled dialog is used up like any other, and caminho keeps what it
    // had.
    if (resposta.isEmpty())
        return false;
    caminho = resposta;
    return true;
}

void DialogosRoteiro::Responder(const QString &caminho)
{
    roteiro << caminho;
}

void DialogosRoteiro::Limpar()
{
    chamadas.clear();
    roteiro.clear();
}

DialogosRoteiro &DialogosTeste()
{
    static DialogosRoteiro d;
    return d;
}

bool AbridorRoteiro::Abrir(const QString &arquivoOuEndereco)
{
    abertos << arquivoOuEndereco;
    return aceitar;
}

AbridorRoteiro &AbridorTeste()
{
    static AbridorRoteiro a;
    return a;
}

QList<int> &AjudasPedidas()
{
    static QList<int> pedidas;
    return pedidas;
}

void InstalarRoteirosFormularios()
{
    DefinirExecutorModal([](QDialog &form) { return Modais().Executar(form); });
    DefinirDialogos(&DialogosTeste());
    DefinirAbridorArquivos(&AbridorTeste());
}

void GravarAjudas()
{
    DefinirExibidorAjuda([](int contexto) {
        AjudasPedidas() << contexto;
        return true;
    });
}

void PararAjudas()
{
    DefinirExibidorAjuda({});
}

// Empties scripts and logs but leaves the installed handlers in place, the help recorder included.
void LimparRoteirosFormularios()
{
    Modais().Limpar();
    DialogosTeste().Limpar();
    AbridorTeste().abertos.clear();
    AbridorTeste().aceitar = true;
    AjudasPedidas().clear();
}
