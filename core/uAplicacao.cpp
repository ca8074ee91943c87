#include "core/uAplicacao.h"

#include "core/uFuncoes.h"
#include "core/uKVMsgBox.h"
#include "platform/Database.h"

#include <QLocale>
#include <cfenv>

TAplicacao::TAplicacao(int &argc, char **argv)
    : QApplication(argc, argv)
{
    ConfigurarProcesso();
}

bool TAplicacao::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const DatabaseError &e) {
        MostrarErroInesperado(e.message());
    } catch (const std::exception &e) {
        MostrarErroInesperado(QString::fromUtf8(e.what()));
    } catch (...) {
        MostrarErroInesperado(QString());
    }
    return false;
}

void ConfigurarProcesso()
{
    QLocale::setDefault(LocaleBR());
    // Floating-point traps stay off (the default here): a division by zero gives infinity.
    std::feclearexcept(FE_ALL_EXCEPT);
}

void MostrarErroInesperado(const QString &detalhe)
{
    TKVMsgBox::Msg(QStringLiteral("Erro"),
                   detalhe.isEmpty() ? QStringLiteral("Ocorreu um erro inesperado.")
                                     : QStringLiteral("Ocorreu um erro inesperado:\n%1").arg(detalhe),
                   msgErro);
}
