-- Tables that reference persons, auxiliary tables or places but belong to later parts of the
-- system (products, budgets, person satellites, addresses). Only the columns the
-- reference checks and listings read are here, so that those checks work now. Each later part defines its
-- full table in its own schema file (which runs first) and removes the line from here.

-- Additional contacts, also read by the budget editor (its contact combo and details).
CREATE TABLE IF NOT EXISTS tb_ContatoAdicional (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    guid TEXT,
    pessoaID INTEGER,
    nome TEXT,
    email TEXT,
    ddNumero TEXT,
    telefone TEXT,
    tipoTelefoneID INTEGER,
    tipoOperadoraID INTEGER,
    profissaoID INTEGER
);
CREATE INDEX IF NOT EXISTS ix_ContatoAdicional_pessoaID ON tb_ContatoAdicional (pessoaID);
