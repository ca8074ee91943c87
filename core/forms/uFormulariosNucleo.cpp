/*
 * Connects this layer's windows to the code that opens them without including them.
 * RegistrarFormulariosNucleo files forms and routines under the names used by the command table,
 * and InstalarJanelasNucleo hands over two functions that show the folder picker and the combo
 * search. Registration has to come before a command is run by name.
 */
#include "core/forms/uFormulariosNucleo.h"

#include "core/forms/frmAlterarSenha.h"
#include "core/forms/frmBackup.h"
#include "core/forms/frmBlocoNotas.h"
#include "core/forms/frmBuscaAvancadaCombBox.h"
#include "core/forms/frmConfiguracoes.h"
#include "core/forms/frmControleAcesso.h"
#include "core/forms/frmLoginAcesso.h"
#include "core/forms/frmRepararBD.h"
#include "core/forms/frmRestaurarBackup.h"
#include "core/forms/frmSelecaoInicial.h"
#include "core/forms/frmSelecaoPasta.h"
#include "core/forms/frmSobre.h"
#include "core/forms/frmTransferenciaAdmin.h"
#include "core/forms/frmTrocarUsuario.h"
#include "core/forms/uComandosPrincipal.h"
#include "core/forms/uVerificarAtualizacao.h"
#include "core/uDialogos.h"
#include "core/uFormularioModal.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uPMOpcaoComb.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>

// The names must equal the Alvo texts of the command table. Forms that take parameters also give a
// lambda, which copies the struct's fields into the form's members.
void RegistrarFormulariosNucleo()
{
    static bool registrados = false;
    if (registrados)
        return;
    registrados = true;
    // The forms of this layer register here as they are built.
    RegistrarFormulario<TFormLoginAcesso>(QStringLiteral("TFormLoginAcesso"));
    RegistrarFormulario<TFormTrocarUsuario>(QStringLiteral("TFormTrocarUsuario"));
    RegistrarFormulario<TFormAlterarSenha>(QStringLiteral("TFormAlterarSenha"));
    RegistrarFormulario<TFormSelecaoInicial>(QStringLiteral("TFormSelecaoInicial"));
    RegistrarFormulario<TFormTransferenciaAdmin>(QStringLiteral("TFormTransferenciaAdmin"));
    RegistrarFormulario<TFormBlocoNotas>(QStringLiteral("TFormBlocoNotas"));
    RegistrarFormulario<TFormSobre>(QStringLiteral("TFormSobre"));
    RegistrarVerificacaoAtualizacao();
    RegistrarFormulario<TFormConfiguracoes, TParamConfiguracoes>(
        QStringLiteral("TFormConfiguracoes"),
        [](TFormConfiguracoes &f, const TParamConfiguracoes &p) { f.PaginaInicial = p.Pagina; });
    RegistrarFormulario<TFormControleAcesso>(QStringLiteral("TFormControleAcesso"));
    RegistrarFormulario<TFormBackup, TParamBackup>(
        QStringLiteral("TFormBackup"),
        [](TFormBackup &f, const TParamBackup &p) { f.BackupAutomatico = p.BackupAutomatico; });
    RegistrarFormulario<TFormRestaurarBackup>(QStringLiteral("TFormRestaurarBackup"));
    RegistrarFormulario<TFormRepararBD>(QStringLiteral("TFormRepararBD"));
}

// Both routines run the same check and differ only in the mvInicio mode. The result is cast to
// int, the common result type of routines.
void RegistrarVerificacaoAtualizacao()
{
    RegistrarRotina(QString::fromLatin1(RotinaVerificarAtualizacao),
                    [](QWidget *pai) { return int(VerificarAtualizacao(pai)); });
    RegistrarRotina(QString::fromLatin1(RotinaVerificarAtualizacaoInicio),
                    [](QWidget *pai) { return int(VerificarAtualizacao(pai, mvInicio)); });
}

void InstalarJanelasNucleo()
{
    DefinirJanelaSelecaoPasta([](QWidget *pai, const QString &titulo, const QString &inicial, QString &escolhida) {
        TFormSelecaoPasta form(pai);
        if (!titulo.isEmpty())
            form.LblDescricao->setText(titulo);
        // Opened at the folder asked for or, when it is gone, at the nearest folder above it.
        QString pasta = inicial.isEmpty() ? QDir::homePath() : QDir::cleanPath(inicial);
        // Climbs one level per refusal: from "/a/b/c" to "/a/b", then "/a". At the root the parent
        // equals the folder itself, which ends the loop; the picker then opens anyway.
        while (!form.DefinirPastaInicial(pasta)) {
            const QString acima = QFileInfo(pasta).path();
            if (acima == pasta || acima.isEmpty())
                break;
            pasta = acima;
        }
        // Cancelling, or accepting with no folder, returns false and leaves escolhida as the
        // caller had it.
        if (ExecutarModal(form) != QDialog::Accepted || form.PastaSelecionada.isEmpty())
            return false;
        escolhida = form.PastaSelecionada;
        return true;
    });
    DefinirJanelaBuscaAvancada([](QWidget *pai, const QStringList &itens, const QStringList &descricoes) {
        TFormBuscaAvancadaCombBox form(pai);
        form.Itens = itens;
        form.ItensDescricao = descricoes;
        // The dialog's result code is not used; VSelecionado alone carries the answer.
        ExecutarModal(form);
        return form.VSelecionado;
    });
}
