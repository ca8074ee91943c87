#pragma once

// Mode of a record form: a new record, an existing one, or a read-only view.
enum TCVModoSalvar { mNovo, mEditar, mVisualizar };
